/*
 * Checks the dialog that turns a bar's cutting instruction string into a table of steps. One test
 * builds the dialog directly and compares rows, colours and geometry; the other opens it modally
 * through ShowCuttingInstructions() and closes it with its button.
 */
#include "views/results/Schnittanweisung_DetForm.h"

#include <QApplication>
#include <QLocale>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace kavozr {
namespace {

// One row per token, cut angles as written, feeds to a tenth in mm; the dialog in the dark
// theme with the "Zurück" button.
TEST(Schnittanweisung_DetForm, ShowsTheStepsOfTheBar) {
    // Feeds are given in hundredths of a millimetre: V150050 is 1500.5 mm and V80000 is 800 mm. V5
    // is 0.05 mm and shows as 0 mm.
    Tschnittanweisung_DetForm form("V150050;S0;V80000;S-45;V5");
    // The expected text follows the system locale, so the test holds with a comma or a point.
    const QString komma = QLocale::system().decimalPoint();
    const QStringList erwartet[] = {{"Vorschub", "1500" + komma + "5 mm"},
                                    {"Schnitt", "0 °"},
                                    {"Vorschub", "800 mm"},
                                    {"Schnitt", "-45 °"},
                                    {"Vorschub", "0 mm"}};
    const QAbstractItemModel* g = form.G->model();
    ASSERT_EQ(g->rowCount(), 5);
    EXPECT_EQ(g->headerData(0, Qt::Horizontal).toString(), "Anweisung");
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ((QStringList{g->index(k, 0).data().toString(), g->index(k, 1).data().toString()}),
                  erwartet[k])
            << "row " << k;
    EXPECT_EQ(form.windowTitle(), "Schnittanweisungen");
    EXPECT_EQ(form.size(), QSize(381, 513));
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(62, 62, 62));
    EXPECT_EQ(form.G->geometry(), QRect(40, 16, 305, 433));
    EXPECT_EQ(form.G->columnWidth(1), 130);
    EXPECT_EQ(form.BtCancel->text(), "Zurück");
    EXPECT_EQ(form.BtCancel->geometry(), QRect(232, 466, 121, 22));
}

TEST(Schnittanweisung_DetForm, ZurueckClosesTheModalDialog) {
    QString titel;
    // The timer is set before the modal call, which blocks; its event loop then runs the lambda
    // while the dialog is open.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<Tschnittanweisung_DetForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        titel = form->windowTitle();
        form->BtCancel->click();
    });
    ShowCuttingInstructions("S45", nullptr);
    EXPECT_EQ(titel, "Schnittanweisungen");
}

} // namespace
} // namespace kavozr
