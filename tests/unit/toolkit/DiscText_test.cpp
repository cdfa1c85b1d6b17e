#include "toolkit/DiscText.h"

#include "ShownText.h"

#include <QLabel>
#include <QPainter>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Markup, spacing and line breaks a disc's text may hold; each must show as it stands.
const QString kDiscTexts[] = {
    QStringLiteral("Najbolji editor za <HTML> stranice"),
    QStringLiteral("Alati za <b>web</b>"),
    QStringLiteral("<img src=\"/dev/zero\">"),
    QStringLiteral("&amp; &lt; \"navodnici\" 'apostrofi'"),
    QStringLiteral("dva  razmaka,\ttab"),
    QStringLiteral("prvi red\ndrugi red"),
};

// A document that writes down every picture or style sheet it is asked to fetch, and fetches none.
class RecordingDocument : public QTextDocument {
public:
    QList<QUrl> Requested;

protected:
    QVariant loadResource(int, const QUrl& name) override {
        Requested << name;
        return {};
    }
};

TEST(DiscTextTest, TooltipShowsTheTextAsItStandsAndFetchesNothing) {
    for (const QString& text : kDiscTexts) {
        SCOPED_TRACE(text.toStdString());
        RecordingDocument document;
        document.setHtml(TooltipOf(text));
        QImage canvas(400, 100, QImage::Format_RGB32);
        QPainter painter(&canvas);
        document.drawContents(&painter);
        EXPECT_EQ(document.toPlainText(), text);
        EXPECT_TRUE(document.Requested.isEmpty());
    }
}

TEST(DiscTextTest, NoTextGivesNoTooltip) { EXPECT_TRUE(TooltipOf(QString()).isEmpty()); }

TEST(DiscTextTest, LabelShowsTheTextAsItStands) {
    QLabel label;
    // The label may have been set up for markup before; disc text still shows as plain text.
    label.setTextFormat(Qt::RichText);
    for (const QString& text : kDiscTexts) {
        SCOPED_TRACE(text.toStdString());
        SetDiscText(label, text);
        EXPECT_EQ(ShownText(label), text);
    }
}

}  // namespace
