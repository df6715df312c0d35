#pragma once

// The accessory family of the vacuum branch: the screens that offer a valve, a valve with Woulff
// bottle, a hand regulator, a switchbox or a condensate cooler share their details routines, the
// mutual exclusion of the two valve boxes and the warning about deselecting both.

#include "UControls.h"

#include <array>
#include <cstdint>
#include <initializer_list>

class TKolmaris;
class TStep;

enum class TAccessory { Valve, Woulff, Regulator, Switchbox, Cooler };

// The controls of one accessory screen.
struct TAccessoryScreen {
    TCoolPanel* PicturePanel = nullptr;
    TImage* Image = nullptr;
    QLabel* ImageDetail = nullptr;
    QGroupBox* Group = nullptr;
    // The details go into the memo, or, on a screen without one, into the bullet labels.
    QPlainTextEdit* Memo = nullptr;
    QList<QLabel*> Lines;
    QList<TDot*> Dots;
    std::array<TCoolCheckBox*, 5> Boxes{}; // by TAccessory; null where the screen does not offer it
};

// When a details routine may skip its work: once its picture was the last one requested, or only
// while that picture is also on screen (screens that hide their panel without requesting another).
enum class TDetailsShortcut { SamePicture, SamePictureShown };

// Which boxes empty the details and hide the picture when a click leaves them unchecked.
enum class TPanelRule { None, EveryBox, RegulatorAndSwitchbox };

class TAccessoryFamily
{
public:
    // Set while the warning about deselecting the valve is still to be given during this visit.
    bool WarnOnDeselect = false;

    void ShowValveInfo() { ShowInfo(TAccessory::Valve); }
    void ShowWoulffInfo() { ShowInfo(TAccessory::Woulff); }
    void CheckDeselectWarning();

protected:
    TAccessoryFamily(TStep& step, const TAccessoryScreen& screen, TDetailsShortcut shortcut, TPanelRule rule);

    // Every forward arrival: the screen's boxes answer clicks, the given ones start checked and the
    // others not, and the warning about deselecting the valve is armed when a valve box is among them.
    void EnterAccessories(std::initializer_list<TAccessory> checked);
    // Writes the state of the screen's boxes into the configuration; accessories the screen does not
    // offer keep their values.
    void StoreAccessories(TKolmaris& config) const;

    // A user's click on the box of an accessory: its details; for the two valve boxes the mutual
    // exclusion and the warning; then the panel rule.
    void AccessoryClick(TAccessory accessory);
    // No details and no picture: what unchecking a box shows under the panel rule.
    void EmptyDetails();
    TCoolCheckBox* Box(TAccessory accessory) const { return Screen.Boxes[static_cast<std::size_t>(accessory)]; }

    TAccessoryScreen Screen;

private:
    static std::uint8_t PictureOf(TAccessory accessory, std::uint8_t pump);
    void ShowInfo(TAccessory accessory);
    void FillDetails(TAccessory accessory);

    TStep& Step;
    TDetailsShortcut Shortcut;
    TPanelRule Rule;
};
