/*
 * Builds an order's lines in memory, long enough that a stop can fall into the running
 * computation.
 */
#pragma once

// An order whose full search takes minutes: 60 finished lengths on two stock lengths.

#include <QString>
#include <QStringList>

namespace kavozr::test {

inline QStringList GrosserAuftrag() {
    QStringList z{"KAVO_ADATA V5",
                  "mm",
                  "Gross",
                  "0",
                  "0",
                  "",
                  "0",
                  "0",
                  "20",
                  "",
                  "",
                  "",
                  "0",
                  "5",
                  "2",
                  "500\t6000\tFalse",
                  "500\t12000\tFalse",
                  "60"};
    // Must add as many rows as the "60" above announces. The first field cycles through 7 to 11
    // and the second grows by 37, from 311 to 2494, so no two rows ask for the same length.
    for (int i = 0; i < 60; ++i)
        z << QString("%1\t%2\tT%3").arg(7 + i % 5).arg(311 + 37 * i).arg(i);
    return z << "1"
             << "\t\t"
             << "1"
             << "\t\t"
             << "G"
             << ""
             << "";
}

} // namespace kavozr::test
