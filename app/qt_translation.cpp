// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_translation.h"

#include <QLibraryInfo>
#include <QTranslator>

// The application owns the translator, which must outlive every text lookup; one that failed to
// load is deleted at once instead of lingering there.
bool InstallGermanQtTexts(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_de"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
