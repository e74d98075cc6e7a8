#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vek::test {

// The text of a PDF file as poppler's pdftotext reads it in the layout of its pages, a form
// feed after each page; nothing when pdftotext is not installed (Debian's poppler-utils,
// which scripts/install-deps.sh installs). A test skips with pdftotext_absent then.
std::optional<QString> texte_pdf(const QString& chemin);
inline constexpr char pdftotext_absent[] =
    "pdftotext is missing: install poppler-utils (scripts/install-deps.sh) to read PDFs back";

// Whether each text comes in the text, in this order, each after the previous one.
bool dans_l_ordre(const QString& texte, const QStringList& morceaux);

} // namespace vek::test
