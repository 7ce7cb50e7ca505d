// SPDX-License-Identifier: GPL-3.0-or-later
// The 3D label as the forms place it; all behaviour lives in TCustomLabel3D.
#pragma once

#include "widgets/CustomLabel3D.h"

namespace sudoku {

class TLabel3D : public TCustomLabel3D {
    Q_OBJECT

public:
    explicit TLabel3D(QWidget* parent = nullptr);
};

} // namespace sudoku
