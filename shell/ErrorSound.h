// The error sound of a refused number: the desktop's "dialog-error" sound, played to its
// end before the call returns, or the terminal bell when no sound server answers.
#pragma once

namespace sudoku {

void PlayErrorSoundAndWait();

} // namespace sudoku
