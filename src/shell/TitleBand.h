#pragma once

#include <QFont>
#include <QString>

// The band along the top of the banner strip that serves as the window's
// title: the caption from its left, the window buttons at its right end. The
// window lays the caption out by these, and the disc check measures by them.
namespace TitleBand {

constexpr int Height = 16;
constexpr int CaptionLeft = 40;

QFont CaptionFont();
// The width of the caption label showing `text`.
int CaptionWidth(const QString& text);

}  // namespace TitleBand
