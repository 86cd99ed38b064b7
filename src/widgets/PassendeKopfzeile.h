#pragma once

// Grid titles that fit their columns. The column widths were made for a narrow font; the
// fonts standing in for it and some translations run wider, so a title that would be cut
// off is drawn in a smaller font instead.

#include <QFont>
#include <QHeaderView>
#include <QStringList>

namespace kavozr {

// The font made smaller in half points, down to 6 pt, until every line fits the width.
QFont PassendeKopfschrift(QFont schrift, const QStringList& zeilen, int breite);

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
