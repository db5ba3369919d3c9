#pragma once
// The program's look, set once the application object exists: the Fusion
// style and the Japanese font, for the program itself and for the tools and
// benchmarks that show its window.

void applyProgramLook();
