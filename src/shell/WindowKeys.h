#pragma once

class QWidget;

// The keys that act from anywhere in the main window: Ctrl+1 to Ctrl+9 choose
// the group of that button of the left bar, Alt+F4 and Ctrl+Q close the
// window, which ends the program the normal way, as the Close zone does.
void AddWindowKeys(QWidget& window);
