// Writes the demo deployment's sounds, logo and desktop icon, so that no binary needs to be kept in git.
// Usage: vek_demo_media <resource folder>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Sample rate in Hz, used for the sample counts, the phase step and the WAV header.
constexpr int frequence = 22050;
constexpr double pi = 3.14159265358979323846;

// One tone whose pitch moves linearly from hz_debut to hz_fin over duree.
struct Note {
    double hz_debut;
    double hz_fin;
    double duree;  // seconds
    double volume; // 0..1
};

// Soft attack and an exponential fade, with a little second harmonic for warmth.
std::vector<std::int16_t> synthese(const std::vector<Note>& notes)
{
    std::vector<std::int16_t> echantillons;
    for (const Note& n : notes) {
        // Example: 0.07 s × 22050 gives 1543.5, truncated to 1543 samples; notes are appended back
        // to back, each starting at phase 0.
        const int total = int(n.duree * frequence);
        double phase = 0;
        for (int i = 0; i < total; ++i) {
            const double t = double(i) / frequence;
            const double avance = double(i) / total;
            const double hz = n.hz_debut + (n.hz_fin - n.hz_debut) * avance;
            // Phase is accumulated rather than computed as hz·t, so the pitch sweep stays
            // continuous.
            phase += 2 * pi * hz / frequence;
            // Rises from 0 to full over the first 8 ms, about 176 samples.
            const double attaque = std::min(1.0, t / 0.008);
            // Falls from 1 at the start to e⁻⁴, about 0.018, at the note's end.
            const double chute = std::exp(-4.0 * avance);
            // Ramps down over the last 10 ms (220.5 samples) so each note ends near zero instead
            // of with a click.
            const double fin = std::min(1.0, (total - i) / (0.01 * frequence));
            // The peak of sin + 0.25·sin2 is below 1.25, so v stays within ±1 and, with volume and
            // envelopes at most 1, the result fits in int16 after × 32000.
            const double v = (std::sin(phase) + 0.25 * std::sin(2 * phase)) / 1.25;
            echantillons.push_back(
                std::int16_t(std::lround(v * n.volume * attaque * chute * fin * 32000)));
        }
    }
    return echantillons;
}

// WAV fields are little-endian: the lowest byte is written first.
void ecrit_le32(QByteArray& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

void ecrit_le16(QByteArray& b, std::uint16_t v)
{
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}

bool ecrit_wav(const QString& chemin, const std::vector<std::int16_t>& s)
{
    QByteArray b;
    // Two bytes per sample, since the output is 16-bit mono.
    const auto donnees = std::uint32_t(s.size() * 2);
    b.append("RIFF");
    // 36 counts the header bytes after this field: "WAVE", the fmt chunk header and its 16 bytes,
    // and the data chunk header.
    ecrit_le32(b, 36 + donnees);
    b.append("WAVEfmt ");
    ecrit_le32(b, 16);
    ecrit_le16(b, 1); // PCM
    ecrit_le16(b, 1); // mono
    ecrit_le32(b, frequence);
    // Byte rate is the sample rate times the 2-byte block align written next.
    ecrit_le32(b, frequence * 2);
    ecrit_le16(b, 2);
    ecrit_le16(b, 16);
    b.append("data");
    ecrit_le32(b, donnees);
    for (std::int16_t v : s)
        ecrit_le16(b, std::uint16_t(v));
    QFile f(chemin);
    // A short write counts as a failure, as does an open error.
    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}

// Two dots linked by a line on a narrow tile, in the room the title banner leaves it.
QImage logo()
{
    // RGB32 has no alpha, so the grey fill shows in the corners outside the rounded tile.
    QImage image(20, 44, QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255), 1.5));
    p.setBrush(QColor(0, 0, 128));
    p.drawRoundedRect(QRectF(1, 1, 18, 42), 5, 5);
    p.setPen(QPen(QColor(255, 255, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
    // The link is drawn before the dots so they cover its ends.
    p.drawLine(QPointF(6.5, 11), QPointF(13.5, 33));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 255, 0));
    p.drawEllipse(QPointF(6.5, 11), 4, 4);
    p.setBrush(QColor(255, 0, 0));
    p.drawEllipse(QPointF(13.5, 33), 4, 4);
    return image;
}

// The desktop's icon: the logo's tile, dots and link, drawn on a square.
QImage icone(int taille)
{
    // Premultiplied ARGB filled with transparency leaves the corners outside the rounded square
    // see-through.
    QImage image(taille, taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The shapes are laid out on a 48-unit grid; for 128 pixels each unit is about 2.67 pixels.
    p.scale(taille / 48.0, taille / 48.0);
    p.setPen(QPen(QColor(255, 255, 255), 2));
    p.setBrush(QColor(0, 0, 128));
    p.drawRoundedRect(QRectF(2, 2, 44, 44), 9, 9);
    p.setPen(QPen(QColor(255, 255, 0), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14, 14), QPointF(34, 34));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 255, 0));
    p.drawEllipse(QPointF(14, 14), 6.5, 6.5);
    p.setBrush(QColor(255, 0, 0));
    p.drawEllipse(QPointF(34, 34), 6.5, 6.5);
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    // Exit code 2 means wrong arguments, 1 a failed write, 0 success.
    if (argc != 2)
        return 2;
    const QString dossier = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dossier);
    const auto chemin = [&](const char* nom) {
        return dossier + QLatin1Char('/') + QLatin1StringView(nom);
    };
    bool ok = true;
    // Using &= rather than && still attempts every file after one fails.
    ok &= ecrit_wav(chemin("choix.wav"), synthese({{880, 880, 0.07, 0.35}}));
    ok &= ecrit_wav(chemin("juste.wav"),
                    synthese({{1046.5, 1046.5, 0.11, 0.45}, {1318.5, 1318.5, 0.22, 0.45}}));
    ok &= ecrit_wav(chemin("deja.wav"), synthese({{659.3, 659.3, 0.12, 0.3}}));
    // A falling sweep from 220 to 165 Hz.
    ok &= ecrit_wav(chemin("faux.wav"), synthese({{220, 165, 0.28, 0.5}}));
    ok &= logo().save(chemin("LOGOTRK.BMP"), "BMP");
    ok &= icone(128).save(chemin("vek.png"), "PNG");
    return ok ? 0 : 1;
}
