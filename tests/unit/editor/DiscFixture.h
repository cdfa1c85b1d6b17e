#pragma once

#include <QDir>
#include <QFile>
#include <QImage>
#include <map>
#include <string>
#include <vector>

#include "fixtures/DataFileWriter.h"
#include "model/kategorija.h"

// Small discs for the editor's tests, and a look at every byte of a folder.

inline std::vector<std::string> Program(const std::string& category, const std::string& title) {
    TProgram program;
    program.SetCategory(category);
    program.SetTitle(title);
    return program.Values().Lines();
}

inline QImage Picture(int width, int height, QRgb colour) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

inline std::string BytesOf(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return "(missing)";
    return file.readAll().toStdString();
}

// Every file of the folder, hidden ones too, with its bytes.
inline std::map<std::string, std::string> Files(const TempDataDir& dir) {
    std::map<std::string, std::string> files;
    for (const QString& name : QDir(QString::fromStdString(dir.Path())).entryList(QDir::Files | QDir::Hidden))
        files[name.toStdString()] = BytesOf(dir.Path() + name.toStdString());
    return files;
}
