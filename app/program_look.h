#pragma once
// The program's look, set once the application object exists: the Fusion
// style, the Japanese font and Qt's own texts (file dialog, message-box
// buttons, context menus) in Japanese, for the program itself and for the
// tools and benchmarks that show its window.

void applyProgramLook();
