#pragma once

#include "store/settings.h"
#include "store/person.h"

#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QListView;
class TAboutBox;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm8;
class TForm9;
class TForm10;
class tosobylistmodel;

// The main window. It owns the program's state (the current person, the
// working date, the settings) and every dialog, created once at start-up.
// The commands of the subsystems are free functions taking this window
// (see the gui/prikazy.h of each subsystem); they read and change the state
// through the members below.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    // `argumenty` are the command-line arguments after the program name.
    explicit TForm1(QStringList argumenty = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    // --- the program's state --------------------------------------------
    Person aktosoba;
    double workingDate = 0;
    Settings settings;

    // --- the dialogs, created once --------------------------------------
    TForm3* Form3 = nullptr;
    TForm4* Form4 = nullptr;
    TForm5* Form5 = nullptr;
    TForm6* Form6 = nullptr;
    TForm8* Form8 = nullptr;
    TForm9* Form9 = nullptr;
    TForm10* Form10 = nullptr;
    TAboutBox* AboutBox = nullptr;

    // --- controls ---------------------------------------------------------
    QListView* osobylist = nullptr;
    QLineEdit* datumedit = nullptr;
    QLineEdit* svatekedit = nullptr;
    QLineEdit* adresaedit = nullptr;
    QLineEdit* telefonedit = nullptr;
    QLineEdit* mobiledit = nullptr;
    QLineEdit* emailedit = nullptr;

    // --- menu items (object names as the variable names) -----------------
    QAction* novosoba1 = nullptr;
    QAction* Vymazatosobu1 = nullptr;
    QAction* Upravitdaje1 = nullptr;
    QAction* informace1 = nullptr;
    QAction* prnarozmenu = nullptr;
    QAction* prsvatmenu = nullptr;
    QAction* VYBRATVE1 = nullptr;
    QAction* zRUITVBR1 = nullptr;
    QAction* oBRTITVBR1 = nullptr;
    QAction* Vechnyosoby1 = nullptr;
    QAction* jENVYBRAN1 = nullptr;
    QAction* Poutfiltr1 = nullptr;
    QAction* Podlevku1 = nullptr;
    QAction* Zmnitaktulndatum1 = nullptr;
    QAction* Svtek1 = nullptr;
    QAction* Dnyvtdnu1 = nullptr;
    QAction* Porovnnosob1 = nullptr;
    QAction* Pipomenutnarozeninasvtk1 = nullptr;
    QAction* Filtr1 = nullptr;
    QAction* Nastaven1 = nullptr;
    QAction* Prradapokyn1 = nullptr;
    QAction* Oprogramu1 = nullptr;

    // --- the person list --------------------------------------------------
    // Rebuilds the list from database.dat and applies the view (filter, only
    // the marked persons, age order); makes the first person of the file current.
    void obnovseznam();
    // Removes the entry at `radek`; an index outside the list does nothing.
    void odeberpolozku(int line);
    // Keeps the entries whose flag is set and removes the others in one step;
    // the kept entries keep their order, their marks and the focus.
    void ponechpolozky(const std::vector<bool>& ponechat);
    [[nodiscard]] int pocetpolozek() const;
    [[nodiscard]] std::int32_t idpolozky(int line) const;
    [[nodiscard]] bool jeoznacena(int line) const;
    // The ids of the marked entries, in list order.
    [[nodiscard]] IdList oznaceneid() const;
    // The entry text of a record, by the name order of the settings.
    [[nodiscard]] QString entryText(const Record& record) const;
    // The focused entry, or -1.
    [[nodiscard]] int aktualnipolozka() const;
    // Marks or unmarks one entry; the focus, aktosoba and the detail fields stay.
    void oznacpolozku(int line, bool oznacit = true);
    // The delete command renumbers the records behind the deleted ones; it
    // calls this after rewriting the file and before obnovseznam, so that the
    // entries (and with them the "Jen vybrané" view) keep naming the same persons.
    void precislujpovymazani(const IdList& vymazaneid);

    // --- the current person ----------------------------------------------
    // Shows aktosoba in the detail fields and sets the dependent menu items.
    void zobrazosobu();
    // Focuses the entry of `id` (the last entry when the view hides it),
    // loads that person into aktosoba and shows it.
    void vyberosobu(std::int32_t id);

    // Sets the caption after a change of the working date: «rodokal (14.12.2026)».
    void nastavtitulekpodatu();

    // Runs a command; an error of the file layer (or any other exception) is
    // shown in the error box and the program goes on.
    void proved(const std::function<void()>& prikaz);

    // True once the first activation has built the list (and run the
    // start-up reminder); tests wait for it.
    [[nodiscard]] bool jepripraveno() const;

protected:
    bool event(QEvent* udalost) override;

private:
    void vytvorovladace();
    void vytvormenu();
    void spojprikazy();
    void poaktivaci();
    void naplnseznam(const std::vector<Record>& records);
    void nastavpolozkysosobami(bool povolit);
    void seradpodleveku(const std::vector<Record>& records);
    void nastavaktualni(int line);
    void nactiaktosobu(std::int32_t id);
    void osobylistClick();
    void Vechnyosoby1Click();
    void jENVYBRAN1Click();
    void Poutfiltr1Click();
    void Podlevku1Click();
    void VYBRATVE1Click();
    void zRUITVBR1Click();
    void oBRTITVBR1Click();

    struct tsoukrome;
    std::unique_ptr<tsoukrome> d;
};
