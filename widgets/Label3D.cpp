// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Label3D.h"

namespace sudoku {

TLabel3D::TLabel3D(QWidget* parent) : TCustomLabel3D(parent) {}

} // namespace sudoku
