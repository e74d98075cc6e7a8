/*
 * Reads RTF in one pass into paragraph blocks. lis walks the characters: a "{" pushes the current
 * Etat and a "}" pops it, so formatting and destination end with their group. A backslash goes to
 * controle, which splits off a control word and its number for mot_controle, or a control symbol
 * for symbole. Every character that reaches caractere is routed by destination: font-table text
 * builds m_polices, ignored text is dropped, and body text is appended to m_morceaux.
 * fin_paragraphe turns those runs, together with the current indent, alignment and ensemble
 * number, into a Bloc.
 */
#include "impression/lecture_rtf.h"

#include "foundation/cp1252.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace vek {
namespace {

struct PoliceRtf {
    QString nom;
    Famille famille = Famille::SansEmpattement;
};

// Texte feeds paragraphs, TableDesPolices collects font entries and Ignoree drops characters; the
// value sits in Etat, so it lasts until its group closes.
enum class Destination { Texte, TableDesPolices, Ignoree };

// What a group keeps and gives back when it closes.
struct Etat {
    StyleTexte style{{}, Famille::SansEmpattement, 12};
    // A font number that style_courant looks up in m_polices; when no entry matches, the style
    // keeps an empty name and its own family.
    int police = -1;
    Destination destination = Destination::Texte;
    int saut_unicode = 1; // characters that stand for a \uN to those who cannot read it
    double retrait = 0;
    Alignement alignement = Alignement::Gauche;
};

class Lecteur {
public:
    Lecteur(QStringView rtf, QStringView debut_ensemble)
        : m_rtf(rtf)
        , m_debut(debut_ensemble)
    {
    }

    QList<Bloc> lis()
    {
        while (m_pos < m_rtf.size()) {
            const QChar c = m_rtf[m_pos++];
            if (c == u'{') {
                // The new group inherits the current state; m_premier_du_groupe lets a destination
                // word such as \fonttbl count only right after the brace.
                m_pile.append(m_etat);
                m_premier_du_groupe = true;
                continue;
            }
            if (c == u'}') {
                ferme_groupe();
                continue;
            }
            if (c == u'\\') {
                controle();
                // Any control, \* included, ends the group's first position; "{\*\fonttbl" is
                // still passed over because \* already marks the group Ignoree.
                m_premier_du_groupe = false;
                continue;
            }
            m_premier_du_groupe = false;
            // Line ends in the file are not line ends of the text.
            if (c == u'\r' || c == u'\n')
                continue;
            caractere(c);
        }
        // The open log ends without its last "}": what was written still counts.
        if (!m_morceaux.isEmpty())
            fin_paragraphe();
        return m_blocs;
    }

private:
    void ferme_groupe()
    {
        // Stores a font entry whose ";" is missing. After a ";" the name is already cleared, so
        // this second call stores nothing.
        if (m_etat.destination == Destination::TableDesPolices)
            range_police();
        if (m_pile.isEmpty())
            return; // a stray "}" closes nothing
        m_etat = m_pile.takeLast();
    }

    void controle()
    {
        if (m_pos >= m_rtf.size())
            return;
        const QChar c = m_rtf[m_pos];
        if (!c.isLetter()) {
            ++m_pos;
            symbole(c);
            return;
        }
        const qsizetype debut = m_pos;
        // Only ASCII letters form a word: after "\é" the word is empty, matches nothing, and "é"
        // is then read as text.
        while (m_pos < m_rtf.size() && m_rtf[m_pos].isLetter() && m_rtf[m_pos].unicode() < 128)
            ++m_pos;
        const QStringView mot = m_rtf.sliced(debut, m_pos - debut);
        bool avec_valeur = false;
        int valeur = 0;
        const qsizetype debut_nombre = m_pos;
        if (m_pos < m_rtf.size() && m_rtf[m_pos] == u'-')
            ++m_pos;
        // At most ten characters, a minus sign included, are read as the number. A value outside
        // int range leaves avec_valeur false and valeur 0, and the digits are still consumed.
        while (m_pos < m_rtf.size() && m_rtf[m_pos].isDigit() && m_rtf[m_pos].unicode() < 128 &&
               m_pos - debut_nombre < 10)
            ++m_pos;
        // A lone "-" is not a number: the position goes back, so the "-" is read as text.
        if (m_pos > debut_nombre && !(m_pos - debut_nombre == 1 && m_rtf[debut_nombre] == u'-')) {
            valeur = m_rtf.sliced(debut_nombre, m_pos - debut_nombre).toInt(&avec_valeur);
        } else {
            m_pos = debut_nombre;
        }
        // One space ends a control word and belongs to it.
        if (m_pos < m_rtf.size() && m_rtf[m_pos] == u' ')
            ++m_pos;
        mot_controle(mot, avec_valeur, valeur);
    }

    void symbole(QChar c)
    {
        switch (c.unicode()) {
        case '\\':
        case '{':
        case '}': caractere(c); break;
        case '~': caractere(QChar(0x00A0)); break;
        case '_': caractere(u'-'); break;
        case '-': break; // optional hyphen
        // The whole group, up to its "}", is passed over, because the destination is part of the
        // group's state.
        case '*': m_etat.destination = Destination::Ignoree; break;
        case '\'': {
            bool ok = false;
            // \'hh needs two hex digits: "\'e9" gives byte 233 through the cp1252 table. Otherwise
            // nothing is emitted and the characters after the quote are read as text.
            const int octet = m_pos + 2 <= m_rtf.size() ? m_rtf.sliced(m_pos, 2).toInt(&ok, 16) : 0;
            if (ok) {
                m_pos += 2;
                caractere(cp1252::caractere((unsigned char)octet));
            }
            break;
        }
        case '\r':
        case '\n': fin_paragraphe(); break; // "\" at a line end is a \par
        default: break;
        }
    }

    void mot_controle(QStringView mot, bool avec_valeur, int valeur)
    {
        // "\b" and "\b1" switch a format on, "\b0" switches it off.
        const bool actif = !avec_valeur || valeur != 0;
        if (m_premier_du_groupe && mot == u"fonttbl"_s) {
            m_etat.destination = Destination::TableDesPolices;
            return;
        }
        if (m_premier_du_groupe &&
            (mot == u"colortbl"_s || mot == u"stylesheet"_s || mot == u"info"_s ||
             mot == u"pict"_s || mot == u"header"_s || mot == u"footer"_s || mot == u"object"_s ||
             mot == u"listtable"_s || mot == u"listoverridetable"_s)) {
            m_etat.destination = Destination::Ignoree;
            return;
        }
        // Inside the font table only \f and the family words count; "\f" without a number means
        // font 0.
        if (m_etat.destination == Destination::TableDesPolices) {
            if (mot == u"f"_s)
                m_police_lue = {avec_valeur ? valeur : 0, {}};
            else if (mot == u"fmodern"_s)
                m_police_lue.second.famille = Famille::Fixe;
            else if (mot == u"froman"_s)
                m_police_lue.second.famille = Famille::Empattement;
            else if (mot == u"fswiss"_s)
                m_police_lue.second.famille = Famille::SansEmpattement;
            return;
        }
        if (mot == u"deff"_s) {
            m_police_defaut = valeur;
            m_etat.police = valeur;
        } else if (mot == u"uc"_s) {
            m_etat.saut_unicode = std::max(0, valeur);
        } else if (mot == u"u"_s) {
            if (m_etat.destination == Destination::Texte && avec_valeur && valeur != 0)
                caractere(QChar(char16_t(valeur < 0 ? valeur + 65536 : valeur)));
            saute_remplacants();
        }
        if (m_etat.destination != Destination::Texte)
            return;
        // \line ends the paragraph as well, so each line break becomes a Bloc of its own.
        if (mot == u"par"_s || mot == u"line"_s) {
            fin_paragraphe();
        } else if (mot == u"pard"_s) {
            m_etat.retrait = 0;
            m_etat.alignement = Alignement::Gauche;
        } else if (mot == u"plain"_s) {
            m_etat.style = StyleTexte{{}, Famille::SansEmpattement, 12};
            m_etat.police = m_police_defaut;
        } else if (mot == u"b"_s) {
            m_etat.style.gras = actif;
        } else if (mot == u"i"_s) {
            m_etat.style.italique = actif;
        } else if (mot == u"fs"_s) {
            // \fs counts half points: \fs24 gives 12 points. Zero or a negative value is ignored.
            if (valeur > 0)
                m_etat.style.points = valeur / 2.0;
        } else if (mot == u"f"_s) {
            m_etat.police = valeur;
        } else if (mot == u"li"_s) {
            // A negative indent is held at 0.
            m_etat.retrait = std::max(0, valeur);
        } else if (mot == u"qc"_s) {
            m_etat.alignement = Alignement::Centre;
        } else if (mot == u"qr"_s) {
            m_etat.alignement = Alignement::Droite;
        } else if (mot == u"ql"_s || mot == u"qj"_s) {
            m_etat.alignement = Alignement::Gauche;
        } else if (mot == u"tab"_s) {
            caractere(u'\t');
        } else if (mot == u"emdash"_s) {
            caractere(QChar(0x2014));
        } else if (mot == u"endash"_s) {
            caractere(QChar(0x2013));
        } else if (mot == u"bullet"_s) {
            caractere(QChar(0x2022));
        } else if (mot == u"lquote"_s) {
            caractere(QChar(0x2018));
        } else if (mot == u"rquote"_s) {
            caractere(QChar(0x2019));
        } else if (mot == u"ldblquote"_s) {
            caractere(QChar(0x201C));
        } else if (mot == u"rdblquote"_s) {
            caractere(QChar(0x201D));
        } else if (!m_debut.isEmpty() && mot == m_debut) {
            // The pending text closes under the old number. With "viewkind", text before the first
            // entry keeps 0, which is never kept together; the first entry gets 1, the next one 2.
            if (!m_morceaux.isEmpty())
                fin_paragraphe();
            ++m_ensemble;
        }
    }

    // The characters a \uN stands in front of, for readers without Unicode.
    void saute_remplacants()
    {
        for (int n = 0; n < m_etat.saut_unicode && m_pos < m_rtf.size(); ++n) {
            if (m_rtf[m_pos] == u'\\' && m_pos + 1 < m_rtf.size() && m_rtf[m_pos + 1] == u'\'')
                m_pos = std::min(m_rtf.size(), m_pos + 4);
            else if (m_rtf[m_pos] == u'{' || m_rtf[m_pos] == u'}')
                break;
            else
                ++m_pos;
        }
    }

    void caractere(QChar c)
    {
        switch (m_etat.destination) {
        case Destination::Ignoree: return;
        case Destination::TableDesPolices:
            // A ";" ends one font entry.
            if (c == u';')
                range_police();
            else
                m_police_lue.second.nom += c;
            return;
        case Destination::Texte: break;
        }
        const StyleTexte style = style_courant();
        // A character of the same style joins the last run; "{\b A}B" gives two runs.
        if (!m_morceaux.isEmpty() && m_morceaux.last().style == style)
            m_morceaux.last().texte += c;
        else
            m_morceaux.append({QString(c), style});
    }

    void range_police()
    {
        // Empty names are not stored; a number seen twice keeps its last entry.
        const QString nom = m_police_lue.second.nom.trimmed();
        if (!nom.isEmpty())
            m_polices.insert(m_police_lue.first, {nom, m_police_lue.second.famille});
        m_police_lue.second.nom.clear();
    }

    StyleTexte style_courant() const
    {
        StyleTexte s = m_etat.style;
        const auto p = m_polices.constFind(m_etat.police);
        if (p != m_polices.constEnd()) {
            s.police = p->nom;
            s.famille = p->famille;
        }
        return s;
    }

    void fin_paragraphe()
    {
        Bloc b;
        b.paragraphe.morceaux = m_morceaux;
        // The current style sets the height of an empty paragraph. Indent and alignment are read
        // when the paragraph ends, so a \qc anywhere before the \par applies to the whole
        // paragraph.
        b.paragraphe.style_vide = style_courant();
        b.paragraphe.retrait = m_etat.retrait;
        b.paragraphe.alignement = m_etat.alignement;
        b.ensemble = m_ensemble;
        m_blocs.append(b);
        m_morceaux.clear();
    }

    QStringView m_rtf;
    QStringView m_debut;
    qsizetype m_pos = 0;
    Etat m_etat;
    QList<Etat> m_pile;
    bool m_premier_du_groupe = false;
    QHash<int, PoliceRtf> m_polices;
    // The font entry being read: its number and what has been gathered for it so far.
    QPair<int, PoliceRtf> m_police_lue;
    // Restored by \plain.
    int m_police_defaut = -1;
    // Numbers each \debut_ensemble seen; every new Bloc carries the current value.
    int m_ensemble = 0;
    QList<Morceau> m_morceaux;
    QList<Bloc> m_blocs;
};

} // namespace

QList<Bloc> blocs_rtf(QStringView rtf, QStringView debut_ensemble)
{
    // The views are read only during this call; a new Lecteur starts each call from an empty
    // state.
    return Lecteur(rtf, debut_ensemble).lis();
}

} // namespace vek
