#pragma once

// The program's icon: a circular saw blade cutting into a bar, on a transparent ground.

#include <QImage>
#include <QSize>

namespace kavozr::bilder {

inline constexpr QSize Symbolgroesse(256, 256);

QImage ZeichneProgrammsymbol();

} // namespace kavozr::bilder
