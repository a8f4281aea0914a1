// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/keyboard_path.h"

#include <QShortcut>
#include <utility>

void InstallKeyboardPath(Tfrm_KomplexeRechnung& window, DragController& drag) {
    // The controls a drag can begin at; the keys start at no other.
    const QList<QWidget*> sources{
        window.Edit_Real,           window.ImagVorzeichen,   window.Edit_Imag,
        window.Edit_ZBetrag,        window.PhiVorzeichen,    window.Edit_Phi,
        window.RealImag_txt1,       window.Expotential_txt1, window.RealImag_txt2,
        window.Expotential_txt2,    window.RealImag_AusTxt,  window.Expotential_AusTxt1,
        window.Expotential_AusTxt2, window.ListBox1,
    };
    const std::pair<QKeySequence, QWidget*> paths[] = {
        {kToOperand1Keys, window.RealImag_txt1},
        {kToOperand2Keys, window.RealImag_txt2},
        {kToMemoryKeys, window.ListBox1},
    };
    for (const auto& [keys, target] : paths) {
        auto* shortcut = new QShortcut(keys, &window);
        // A held key must not fill the memory list line by line.
        shortcut->setAutoRepeat(false);
        QObject::connect(shortcut, &QShortcut::activated, &window,
                         [&window, &drag, sources, target] {
                             QWidget* source = window.focusWidget();
                             if (sources.contains(source)) {
                                 drag.DragAtOnce(source, target);
                             }
                         });
    }
}
