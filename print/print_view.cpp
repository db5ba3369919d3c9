#include "app/main_window.h"

void Form2::connectPrint()
{
}

void Form2::ShowPrintView()
{
}
