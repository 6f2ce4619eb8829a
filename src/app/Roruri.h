/*
 * Declares the main window: the load, resize, mouse and unload handlers, one click handler per
 * button or menu item, the overlay calls the maintenance commands use, and every control as a
 * public member. Each control is built with its parent and its own name. The top menus take the
 * window as parent, while the items of "     ?" take Mnu_accueil, which places them under that
 * menu. The constructor in Roruri.cpp gives each control its position and picture and connects it
 * to its handler.
 */
#pragma once
// The main window: five picture buttons, one per area, and the menu bar. Loading it is the
// program's start-up; unloading it is the orderly end.

#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menu.h"
#include "platform/ui/TextBox.h"

namespace qv::app {

class Roruri : public ui::Form {
public:
    Roruri();

    void Form_Load() override;
    void Form_Resize() override;
    void Form_MouseDown(int Button, int Shift, double X, double Y) override;
    void Form_Unload(int& Cancel) override;

    // Each area handler serves both its picture button and its top menu of the same area.
    void f_concours_Click();
    void f_joueurs_Click();
    void f_tirages_Click();
    void f_resultats_Click();
    void f_accueil_Click();
    void traduction_Click();
    // Every maintenance handler except mnu_compact_Click first checks that the database is
    // writable.
    void Mnu_mestirages_Click();
    void mnu_compact_Click();
    void mnu_restaure_Click();
    void mnu_RAZ_Click();
    void mnu_ctrltir_Click();

    // The waiting overlay of the maintenance commands.
    void showOverlay(const QString& text);
    void hideOverlay();

    // The overlay box is declared before the buttons; showOverlay raises it above them.
    ui::TextBox Attendre{this, QStringLiteral("Attendre")};
    ui::PictureButton f_resultats{this, QStringLiteral("f_resultats")};
    ui::PictureButton f_tirages{this, QStringLiteral("f_tirages")};
    ui::PictureButton f_joueurs{this, QStringLiteral("f_joueurs")};
    ui::PictureButton f_concours{this, QStringLiteral("f_concours")};
    ui::PictureButton f_accueil{this, QStringLiteral("f_accueil")};

    ui::Menu Mnu_concours{this, QStringLiteral("Mnu_concours"), QStringLiteral("&Concours")};
    ui::Menu Mnu_Joueurs{this, QStringLiteral("Mnu_Joueurs"), QStringLiteral("&Joueurs")};
    ui::Menu Mnu_tirages{this, QStringLiteral("Mnu_tirages"), QStringLiteral("&Tirages")};
    ui::Menu Mnu_resultats{this, QStringLiteral("Mnu_resultats"), QStringLiteral("&Résultats")};
    // This menu holds the language, about and maintenance items declared after it.
    ui::Menu Mnu_accueil{this, QStringLiteral("Mnu_accueil"), QStringLiteral("     ?")};
    ui::Menu traduction{&Mnu_accueil, QStringLiteral("traduction"), QStringLiteral("&Langue")};
    ui::Menu apropo{&Mnu_accueil, QStringLiteral("apropo"), QStringLiteral("About")};
    ui::Menu Mnu_mestirages{&Mnu_accueil, QStringLiteral("Mnu_mestirages"), QStringLiteral("Effacer mes tirages")};
    ui::Menu mnu_compact{&Mnu_accueil, QStringLiteral("mnu_compact"), QStringLiteral("&Sauvegarder-Réparer")};
    ui::Menu mnu_restaure{&Mnu_accueil, QStringLiteral("mnu_restaure"),
                          QStringLiteral("Restaurer la dernière sauvegarde")};
    ui::Menu mnu_RAZ{&Mnu_accueil, QStringLiteral("mnu_RAZ"), QStringLiteral("Effacer tous les concours")};
    // Hidden and disabled by the constructor, so the user never reaches it.
    ui::Menu mnu_ctrltir{&Mnu_accueil, QStringLiteral("mnu_ctrltir"), QStringLiteral("contrôler le tirage")};
};

}  // namespace qv::app
