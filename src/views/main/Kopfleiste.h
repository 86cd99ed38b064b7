#pragma once

// The window's head: the toolbar with the two pages, "Beenden" and "Hilfe", and the logo.

#include <QWidget>

class QAction;
class QToolBar;

namespace kavozr {

struct TKnopffarben;

enum class ESeite { Auftragsdaten, Berechnung };

class TKopfleiste : public QWidget {
    Q_OBJECT

public:
    explicit TKopfleiste(const TKnopffarben& farben, QWidget* parent = nullptr);

    // Checks the action of the page shown.
    void MarkiereSeite(ESeite seite);
    // The service decides about orders and the end itself: only "Hilfe" stays.
    void NurHilfe();

signals:
    void SeiteGewaehlt(ESeite seite);
    void BeendenGewaehlt();
    void HilfeGewaehlt();

private:
    QAction* Aktion(const char* text, const char* name, bool umschaltbar);

    QToolBar* AT;
    QAction* a_auftragsdaten;
    QAction* a_berechnung;
};

} // namespace kavozr
