// Writers for the file formats the theme ships: 24-bit and 1-bit BMP, cursor files, a
// shading template GIF with transparency, 16-bit PCM WAV, and settings text.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace themegen {

// Opaque 24-bit BMP, rows bottom-up as every reader expects.
void WriteBmp24(const QImage& Image, const QString& FileName);
// 1-bit BMP with colour 0 black and colour 1 white; White[i] is true for a white pixel.
void WriteBmp1(int Width, int Height, const std::vector<bool>& White, const QString& FileName);
// A cursor file with one 32-bit entry (alpha plus an AND mask) and its hot spot.
void WriteCur(const QImage& Argb, QPoint HotSpot, const QString& FileName);
// Grey shades 0..254 with alpha: pixels with alpha below half become the transparent colour.
void WriteShadeGif(const QImage& Argb, const QString& FileName);
// Up to 255 colours as they are, with alpha as WriteShadeGif takes it.
void WriteColourGif(const QImage& Argb, const QString& FileName);
// Mono, 16-bit signed PCM.
void WriteWav(const std::vector<std::int16_t>& Samples, int SampleRate, const QString& FileName);
void WriteText(const std::string& Text, const QString& FileName);
void WriteJpeg(const QImage& Image, const QString& FileName, int Quality);
void WritePng(const QImage& Image, const QString& FileName);

// Builds a settings file section by section.
class TIniText {
public:
    void Section(const std::string& Name);
    void Key(const std::string& Name, const std::string& Value);
    void Key(const std::string& Name, int Value);
    void Comment(const std::string& Text);
    const std::string& Text() const { return FText; }

private:
    std::string FText;
};

std::string HexColor(QColor C); // 0x00BBGGRR

} // namespace themegen
