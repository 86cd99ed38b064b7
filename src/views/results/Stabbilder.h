#pragma once

// Drawings of bar patterns one below the other, on one scale so that lengths compare, each
// with the number of its row; the chosen one marked.

#include "base/qt/Zahlenformat.h"
#include "zeichnung/Stabbild.h"

#include <QWidget>

#include <vector>

namespace kavozr {

class TStabbilder : public QWidget {
    Q_OBJECT

public:
    // hoehe: the height of the bar itself in pixels.
    explicit TStabbilder(int hoehe, QWidget* parent = nullptr);

    // The pictures with the row number each stands for.
    void Setze(std::vector<TStabbild> bilder, std::vector<int> nummern);
    // The index of the picture to mark; -1: none.
    void Waehle(int index);
    int Gewaehlt() const { return gewaehlt; }
    const std::vector<TStabbild>& Bilder() const { return bilder; }
    // The area picture i takes, its number left of it.
    QRect Zeile(int i) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The step to highlight in the chosen picture; -1: none.
    int Schritt = -1;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    int zeilenhoehe() const;
    int nummernbreite() const;

    std::vector<TStabbild> bilder;
    std::vector<int> nummern;
    int gewaehlt = -1;
    int hoehe;
    TZahlenformat zahlen;
};

} // namespace kavozr
