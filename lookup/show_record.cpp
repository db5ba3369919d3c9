#include "app/main_window.h"

void Form2::showListedRecord(int)
{
}
