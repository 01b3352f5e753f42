#pragma once
// The project-information dialog: the twelve texts of the open document, with the choice
// of which of the three comments is shown, and the button that makes the texts shown the
// defaults of new documents. Hidden, not unloaded, when closed: its option choice stays
// until the next showing.
#include "model/document.h"
#include "platform/form.h"

#include <QString>
#include <array>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QLabel;
class QWidget;

class InfoProjet : public platform::Form {
    Q_OBJECT
public:
    InfoProjet();

    // Loads the defaults file into the twelve texts of the document (nothing changes when
    // it is missing or refused).
    static void LireDefaut(Document& doc);
    // Shows the dialog modally for the document. OK copies the texts into it and marks it
    // modified (even when nothing changed); Cancel leaves it as it was.
    void show1(Document& doc);

    // Handlers.
    void Form_Load() override;
    void CD_OK_Click();
    void CD_Annuler_Click();
    void CD_Defaut_Click();
    void Choix_Nom_Click();
    void Choix_imp_Click();
    void Choix_Typ_Click();

    // The text shown in the box of field i (0 to 11, order of InfosProjet), line ends as
    // the files hold them (CR LF).
    QString TexteBoite(int i) const;
    void SetTexteBoite(int i, const QString& texte);

signals:
    // OK changed the document (the main window enables its Save command).
    void DocumentModifie();

private:
    // Shows and enables the comment box of the selected option button, hides and disables
    // the two others.
    void AfficherCommentaire();

    // The twelve boxes in the order of InfosProjet: single-line boxes and the multi-line
    // ones (address and comments).
    std::array<QWidget*, 12> Boites{};
    QRadioButton* Choix_Nom = nullptr;
    QRadioButton* Choix_Imp = nullptr;
    QRadioButton* Choix_Typ = nullptr;
    QPushButton* CD_OK = nullptr;
    QPushButton* CD_Annuler = nullptr;
    QPushButton* CD_Defaut = nullptr;
    Document* doc_ = nullptr;
};
