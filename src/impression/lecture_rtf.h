#pragma once

#include "impression/document_imprime.h"

#include <QList>
#include <QStringView>

namespace vek {

// The RTF documents the family writes (the print log, the printed lists) as blocks vek
// prints itself, with the meaning a word processor gives them: the font table, paragraphs
// (\par, \pard, \li, \qc, \qr), character formats (\b, \i, \f, \fs, \plain), line breaks,
// tabs and escaped characters (\'hh, \uN, \\, \{, \}); other control words and destinations
// are passed over. A document left open, as the print log is, is read to its end. The text
// is what a Windows-1252 file decodes to.
//
// Each time the control word debut_ensemble (without its backslash) comes, the paragraphs
// that follow make a new block kept on one page: "viewkind" starts every entry of the log.
QList<Bloc> blocs_rtf(QStringView rtf, QStringView debut_ensemble = {});

} // namespace vek
