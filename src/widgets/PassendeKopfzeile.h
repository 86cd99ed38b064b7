#pragma once

// Grid titles that fit their columns. The column widths were made for a narrow font; the
// fonts standing in for it and some translations run wider, so a column is widened to its
// title, and a title that still would be cut off (a column the user narrowed) is drawn in a
// smaller font.

#include <QFont>
#include <QHeaderView>
#include <QStringList>

class QTableView;

namespace kavozr {

// The font made smaller in half points, down to 6 pt, until every line fits the width.
QFont PassendeKopfschrift(QFont schrift, const QStringList& zeilen, int breite);

// Width a header section needs to show every line of its title in the header's font.
int Titelbreite(const QHeaderView& kopf, const QStringList& zeilen);

// Every column of the view at least as wide as its title (Titelbreite of the model's
// header text).
void SpaltenFuerTitel(QTableView& view);

// A horizontal header whose titles shrink where they would not fit.
class TPassendeKopfzeile : public QHeaderView {
public:
    explicit TPassendeKopfzeile(QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int spalte) const override;
    void initStyleOptionForIndex(QStyleOptionHeader* option, int spalte) const override;

private:
    QFont Schrift(int spalte) const;
};

} // namespace kavozr
