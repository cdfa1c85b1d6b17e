#pragma once

#include <QString>

class QWidget;

// A warning box over `parent` whose text, typed or from a disc, shows as it stands.
void ShowWarning(QWidget* parent, const QString& title, const QString& text);
