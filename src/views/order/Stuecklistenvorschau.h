#pragma once

// What a piece list file holds, shown before anything is imported: the rows read and every
// row that cannot be taken, with its number in the file and the reason.

#include "order/Stueckliste.h"
#include "base/qt/Zahlenformat.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace kavozr {

class TStuecklistenvorschau : public QDialog {
    Q_OBJECT

public:
    // datei: the file's name as the user chose it; zahlen: the user's number format.
    TStuecklistenvorschau(const TStueckliste& liste, const QString& datei,
                          const TZahlenformat& zahlen, QWidget* parent = nullptr);

    QLabel* l_bericht;
    QTableWidget* g_gelesen;
    QLabel* l_abgelehnt;
    QTableWidget* g_abgelehnt;
    // Offered only when a row can be taken.
    QPushButton* btn_importieren;
};

} // namespace kavozr
