// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessibility/screen_reader_announcement.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QWidget>

namespace {

// The names Qt's bridge gives its connection and the objects it serves.
constexpr char kBridgeConnection[] = "a11y";
// An object's path is this prefix and its accessible id: id 2147483650 gives
// "/org/a11y/atspi/accessible/2147483650".
constexpr char kObjectPathPrefix[] = "/org/a11y/atspi/accessible/";
constexpr char kRootPath[] = "/org/a11y/atspi/accessible/root";

// The application that sends an event, the last argument of every event on the bus.
struct ObjectReference {
    QString service;
    QDBusObjectPath path;
};

// Writes a structure of a string and an object path. The order must match operator>> below and the
// signature receivers expect.
QDBusArgument& operator<<(QDBusArgument& argument, const ObjectReference& reference) {
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, ObjectReference& reference) {
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

// The innermost object with the focus: in a list, the focused line.
QAccessibleInterface* FocusedObject() {
    // Null while no widget of this application has the keyboard focus; the result is then null
    // too.
    QWidget* focus = QApplication::focusWidget();
    QAccessibleInterface* focused = focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
    while (focused != nullptr) {
        QAccessibleInterface* inner = focused->focusChild();
        // An object may name itself as its focused child; without the second test the loop would
        // never end.
        if (inner == nullptr || inner == focused) {
            break;
        }
        focused = inner;
    }
    return focused;
}

}  // namespace

Q_DECLARE_METATYPE(ObjectReference)

void AnnounceToScreenReader(const QString& message) {
    // Without a focused object there is nothing to carry the message, and it is dropped.
    if (QAccessibleInterface* focused = FocusedObject()) {
        TellDescription(focused, message);
    }
}

void TellDescription(QAccessibleInterface* object, const QString& description) {
    // Constructing by name looks up an existing connection and opens none; if the bridge has made
    // none, isConnected() is false.
    const QDBusConnection bus(QString::fromLatin1(kBridgeConnection));
    if (!QAccessible::isActive() || !bus.isConnected()) {
        return;
    }
    // Needed before the structure is put into a message, as Qt D-Bus can only marshal registered
    // types. Repeating it does no harm.
    qDBusRegisterMetaType<ObjectReference>();
    const QString path =
        QString::fromLatin1(kObjectPathPrefix) + QString::number(QAccessible::uniqueId(object));
    QDBusMessage event =
        QDBusMessage::createSignal(path, "org.a11y.atspi.Event.Object", "PropertyChange");
    // Receivers read the arguments by position: property name, two numbers, the new value as a
    // variant, and the sending application.
    event << QString("accessible-description") << 0 << 0
          << QVariant::fromValue(QDBusVariant(description))
          << QVariant::fromValue(ObjectReference{bus.baseService(), QDBusObjectPath(kRootPath)});
    bus.send(event);
}
