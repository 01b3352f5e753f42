#pragma once
// Pictures read back by readers that share no code with ours.
#include <QImage>
#include <QString>

// Reads a GIF or BMP file with Pillow (python3) into an RGB32 picture. False, with the
// reason, when no python3 with Pillow is installed or the file cannot be read.
bool LirePillow(const QString& path, QImage& image, QString& pourquoi);
