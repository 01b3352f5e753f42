#pragma once
// Texts made fit for the dossier's web page: the characters HTML reserves escaped, each
// carriage return a visible line break, line feeds dropped, and the characters of the upper
// half of Windows-1252 written as character references (the page declares no character set).
#include <QString>

// The text converted character by character; an empty text gives an empty result.
QString TexteHTML(const QString& Texte);
// A cell of a table: "&nbsp;" for an empty text, so that the cell keeps its frame; any other
// text (blanks only, or line feeds only) goes through TexteHTML.
QString TexteCelluleHTML(const QString& Texte);
