/*
 * Shows a record's picture as the owner's `shown` function renders it, with buttons that hand the
 * owner a picture read from a file, or NoPicture() to clear it. The field keeps no picture of its
 * own: a choice only reaches `chosen`, and the view changes only when the owner calls SetPicture.
 * OnBannerStrip is one such `shown` function.
 */
#include "editor/PictureField.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QImageReader>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/Warning.h"
#include "pages/BannerPresenter.h"
#include "shell/WindowPictures.h"
#include "toolkit/Guard.h"

TPictureField::TPictureField(const QString& title, std::function<QImage(const QImage&)> shown,
                             std::function<void(TPictureRef)> chosen, QWidget* parent)
    : QWidget(parent), Shown(std::move(shown)), Chosen(std::move(chosen)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(title, this));
    View.setAccessibleName(title);
    View.setMinimumSize(64, 64);
    View.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(&View);
    auto* buttons = new QHBoxLayout;
    auto* choose = new QPushButton(QStringLiteral("Slika..."), this);
    auto* clear = new QPushButton(QStringLiteral("Bez slike"), this);
    buttons->addWidget(choose);
    buttons->addWidget(clear);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(choose, &QPushButton::clicked, this, [this] { Guarded([this] { Choose(); }); });
    // The clear button opens no dialog and asks for NoPicture() at once.
    connect(clear, &QPushButton::clicked, this, [this] { Guarded([this] { Chosen(NoPicture()); }); });
}

void TPictureField::SetPicture(const QImage& image) { View.setPixmap(QPixmap::fromImage(Shown(image))); }

void TPictureField::Choose() {
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Slika"), QString(),
                                                      QStringLiteral("Slike (*.png *.jpg *.jpeg *.bmp *.gif)"));
    // A cancelled dialog gives an empty name and changes nothing.
    if (file.isEmpty()) return;
    QImageReader reader(file);
    const QImage image = reader.read();
    // A file that cannot be read or decoded is reported with the reader's own reason, and the
    // picture stays as it was.
    if (image.isNull()) {
        ShowWarning(this, QStringLiteral("Slika"), QStringLiteral("%1 se ne može pročitati: %2").arg(file, reader.errorString()));
        return;
    }
    Chosen(NewPicture(image));
}

QImage OnBannerStrip(const QImage& banner) {
    // copy() gives a separate image to paint on, so the shared strip picture stays untouched for
    // the next call.
    QImage strip = WindowPictures().BannerStrip.copy();
    QPainter painter(&strip);
    painter.drawImage(TBannerPresenter::kLeft, TBannerPresenter::kTop, banner);
    return strip;
}
