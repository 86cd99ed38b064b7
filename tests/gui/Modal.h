#pragma once

// Works on the modal dialog that an action opens, from inside its event loop.

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace kavozr::test {

// Runs bediene on the dialog of type TDialog that oeffne shows modally. A dialog still open
// afterwards is closed, so that a failing test cannot hang; true when the dialog was found.
template <class TDialog>
bool ImDialog(const std::function<void()>& oeffne, const std::function<void(TDialog&)>& bediene) {
    bool gefunden = false;
    // Owned here, so that it cannot fire after the function returned.
    QTimer zeitgeber;
    zeitgeber.setSingleShot(true);
    QObject::connect(&zeitgeber, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<TDialog*>(modal)) {
            gefunden = true;
            bediene(*dialog);
        }
        if (QWidget* offen = QApplication::activeModalWidget(); offen && offen->isVisible()) {
            ADD_FAILURE() << "dialog left open";
            static_cast<void>(QMetaObject::invokeMethod(offen, "reject"));
        }
    });
    zeitgeber.start(0);
    oeffne();
    return gefunden;
}

// Pages of the print preview that oeffne shows, closed again; -1 when none is shown.
inline int SeitenDerVorschau(const std::function<void()>& oeffne) {
    int seiten = -1;
    const bool gezeigt = ImDialog<QPrintPreviewDialog>(oeffne, [&](QPrintPreviewDialog& dialog) {
        if (const auto* vorschau = dialog.findChild<QPrintPreviewWidget*>())
            seiten = vorschau->pageCount();
        dialog.reject();
    });
    return gezeigt ? seiten : -1;
}

} // namespace kavozr::test
