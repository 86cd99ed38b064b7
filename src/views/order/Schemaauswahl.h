#pragma once

// The chooser of a cut schema: the drawings of the schemas on offer in a grid, each with its
// code. Arrow keys move, Enter or a double click takes the schema, Esc cancels.

#include <QDialog>
#include <QStringList>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace kavozr {

class TSchemaauswahl : public QDialog {
    Q_OBJECT

public:
    // codes: the schemas on offer, in this order; bild: the drawing file of a code; aktuell:
    // the code to start on (none when it is not on offer).
    TSchemaauswahl(const QStringList& codes, const std::function<QString(const QString&)>& bild,
                   const QString& aktuell, QWidget* parent = nullptr);

    // The code of the chosen drawing; empty when none is chosen.
    QString Gewaehlt() const;

    QListWidget* Liste;
    QLabel* L_KeinSchema; // shown in place of the list when nothing is on offer
    QPushButton* BtUebernehmen;
    QPushButton* BtAbbrechen;
};

} // namespace kavozr
