#pragma once
// BMP files of pictures: 24 bits per pixel, uncompressed, rows from the bottom up, each
// padded to a multiple of 4 bytes.
#include <QByteArray>
#include <QImage>

QByteArray OctetsBMP(const QImage& image);
