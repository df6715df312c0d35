/*
 * Runs the accessory check boxes of a vacuum step: ticks them on entry, reacts to clicks and
 * writes their state back to the configuration. EnterAccessories must run first, as it connects
 * the boxes to AccessoryClick and arms the deselect warning. A click first brings up details and
 * picture, then keeps valve and Woulff bottle exclusive, and last lets the panel rule decide
 * whether the details stay. A box's position in Screen.Boxes is its TAccessory value, and the
 * whole class relies on that.
 */
#include "UAccessorySteps.h"

#include "UAccessibility.h"
#include "UKolmaris.h"
#include "UMessages.h"
#include "UPictureIds.h"
#include "UStep.h"
#include "UVacuumSteps.h"

#include <algorithm>
#include <vector>

namespace {

// One line of a details memo: a bullet item, its continuation, or an empty line.
struct TMemoLine {
    // FillDetails turns the kind into the start of the memo line: "- " for Item, two spaces for
    // More, nothing for Empty.
    enum TKind { Item, More, Empty } Kind;
    TText Text;
};

// The lists are built once and live until the program ends, so the returned reference stays valid.
// They hold each text with its key; TextOf is applied only when the memo is filled.
const std::vector<TMemoLine>& MemoLinesOf(TAccessory accessory)
{
    using enum TMemoLine::TKind;
    static const std::vector<TMemoLine> valve = {
        {Item, {"Durch externe Bauform leicht zur Reinigung zugänglich", "Vakuumventil.Caption1"}},
        {Empty, {}},
        {Item, {"Mit der Woulff´schen Flasche zu einer Einheit", "Vakuumventil.Caption2"}},
        {More, {"montierbar", "Vakuumventil.Caption3"}}};
    static const std::vector<TMemoLine> woulff = {
        {Item, {"Zum Abscheiden von Kondensat nach dem Kühler,", "Woulff.Caption1"}},
        {More, {"um die Ventile der Vakuumpumpe zu schützen", "Woulff.Caption2"}},
        {Item, {"Einfache Befestigung neben der Liftsäule", "Woulff.Caption3"}},
        {Item, {"Direkte Verbindungsmöglichkeit mit dem Vakuumventil", "Woulff.Caption4"}},
        {Item, {"Volumen von 250 ml", "Woulff.Caption5"}}};
    static const std::vector<TMemoLine> regulator = {
        {Item, {"Zur Regelung bereits vorhandener Vakuumpumpen", "HandRegler.Caption1"}},
        {More, {"oder Hausvakuum", "HandRegler.Caption2"}},
        {Item, {"Skala: 0 bis 1020 mbar, Skalateilung in 50mbar Schritten", "HandRegler.Caption3"}},
        {Item, {"Anschlüsse für Schlauch mit Innendurchmesser 8 mm", "HandRegler.Caption4"}},
        {Item, {"Montage am Verdampfer möglich. Stativ im", "HandRegler.Caption5"}},
        {More, {"Lieferumfang enthalten", "HandRegler.Caption6"}},
        {Item, {"Abmessungen: 80 x 80 x 150 (B x T x H / mm)", "HandRegler.Caption7"}}};
    static const std::vector<TMemoLine> switchbox = {
        {Item, {"Verbindet 3 Verdampfer mit einer Pumpe", "Switchbox.Caption1"}},
        {Item, {"Gleichzeitiger Betrieb von bis zu drei", "Switchbox.Caption2"}},
        {More, {"Rotationsverdampfern (individuell angesteuert)", "Switchbox.Caption3"}},
        {Item, {"Vakuumpumpe kann automatisch abgeschaltet werden,", "Switchbox.Caption4"}},
        {More, {"wenn kein Vakuum benötigt wird", "Switchbox.Caption5"}},
        {Item, {"Unnötiger Energieverbrauch wird vermieden", "Switchbox.Caption6"}},
        {Item, {"Erhöht die Lebensdauer der Vakuumpumpe", "Switchbox.Caption7"}}};
    static const std::vector<TMemoLine> cooler = {
        {Item, {"Zur Kondensierung von Restlösungsmitteln", "Kondensatkuehler.Caption1"}},
        {Empty, {}},
        {Item, {"Umweltschonend, da Restlösemittel nicht in die Luft abgegeben werden", "Kondensatkuehler.Caption2"}},
        {More, {"in die Luft abgegeben werden", "Kondensatkuehler.Caption3"}}};
    switch (accessory) {
    case TAccessory::Valve: return valve;
    case TAccessory::Woulff: return woulff;
    case TAccessory::Regulator: return regulator;
    case TAccessory::Switchbox: return switchbox;
    case TAccessory::Cooler: break;
    }
    return cooler;
}

// The same details as whole sentences, one per bullet label (screens without a memo offer only
// the two valves).
std::vector<TText> LabelLinesOf(TAccessory accessory)
{
    // Caption4 says in one sentence what the memo splits over Caption2 and Caption3; Caption6 of
    // the Woulff bottle does the same for its first two lines.
    if (accessory == TAccessory::Valve)
        return {{"Durch externe Bauform leicht zur Reinigung zugänglich", "Vakuumventil.Caption1"},
                {"Mit der Woulff´schen Flasche zu einer Einheit montierbar", "Vakuumventil.Caption4"}};
    if (accessory == TAccessory::Woulff)
        return {{"Zum Abscheiden von Kondensat nach dem Kühler, um die Ventile der Vakuumpumpe zu schützen", "Woulff.Caption6"},
                {"Einfache Befestigung neben der Liftsäule", "Woulff.Caption3"},
                {"Direkte Verbindungsmöglichkeit mit dem Vakuumventil", "Woulff.Caption4"},
                {"Volumen von 250 ml", "Woulff.Caption5"}};
    // With no texts, FillDetails blanks every label and hides its dot.
    return {};
}

} // namespace

TAccessoryFamily::TAccessoryFamily(TStep& step, const TAccessoryScreen& screen, TDetailsShortcut shortcut,
                                   TPanelRule rule)
    : Screen(screen)
    , Step(step)
    , Shortcut(shortcut)
    , Rule(rule)
{
}

// Only the cooler's picture depends on the pump: ValveControl has one of its own, and any other
// value, Pumps::None included, gets the ValveTec picture.
std::uint8_t TAccessoryFamily::PictureOf(TAccessory accessory, std::uint8_t pump)
{
    switch (accessory) {
    case TAccessory::Valve: return PictureIds::Valve;
    case TAccessory::Woulff: return PictureIds::ValveWithWoulff;
    case TAccessory::Regulator: return PictureIds::HandRegulator;
    case TAccessory::Switchbox: return PictureIds::Switchbox;
    case TAccessory::Cooler: break;
    }
    return pump == Pumps::ValveControl ? PictureIds::CoolerValveControl : PictureIds::CoolerValveTec;
}

void TAccessoryFamily::ShowInfo(TAccessory accessory)
{
    const std::uint8_t picture = PictureOf(accessory, Step.Config ? Step.Config->Pump : Pumps::None);
    // With SamePicture the picture number alone decides whether the details are already up;
    // otherwise the panel must not be hidden either. isHidden asks for the panel's own state, so a
    // parent that is not on screen does not count.
    const bool shown = Shortcut == TDetailsShortcut::SamePicture || !Screen.PicturePanel->isHidden();
    // A second click on the same box usually ends here with the details untouched; AccessoryClick
    // decides afterwards whether they go.
    if (shown && Step.PictureId == picture)
        return;
    FillDetails(accessory);
    Screen.Group->update();
    // The heading is the box's own caption, so the two cannot differ in wording or language.
    Screen.ImageDetail->setText(Box(accessory)->text());
    Screen.ImageDetail->show();
    Screen.PicturePanel->show();
    Step.ShowPicture(picture, Screen.Image, -1);
}

void TAccessoryFamily::FillDetails(TAccessory accessory)
{
    // A screen shows its details either in a memo or in bullet labels; the labels are used only
    // where there is no memo.
    if (Screen.Memo) {
        MemoClear(Screen.Memo);
        for (const TMemoLine& line : MemoLinesOf(accessory)) {
            switch (line.Kind) {
            case TMemoLine::Item: MemoAdd(Screen.Memo, QStringLiteral("- ") + TextOf(line.Text)); break;
            case TMemoLine::More: MemoAdd(Screen.Memo, QStringLiteral("  ") + TextOf(line.Text)); break;
            case TMemoLine::Empty: MemoAdd(Screen.Memo, QString()); break;
            }
        }
        return;
    }
    const std::vector<TText> texts = LabelLinesOf(accessory);
    // Runs over the labels, not the texts, so that nothing of the previous accessory remains. With
    // four labels, going from the Woulff bottle (four texts) to the valve (two) empties labels
    // three and four and hides their dots. Dots needs an entry for each label.
    for (qsizetype n = 0; n < Screen.Lines.size(); ++n) {
        const QString text = n < qsizetype(texts.size()) ? TextOf(texts[std::size_t(n)]) : QString();
        Screen.Lines[n]->setText(text);
        Screen.Dots[n]->setVisible(!text.isEmpty());
    }
}

void TAccessoryFamily::EnterAccessories(std::initializer_list<TAccessory> checked)
{
    for (std::size_t n = 0; n < Screen.Boxes.size(); ++n) {
        TCoolCheckBox* box = Screen.Boxes[n];
        // A screen without this accessory has a null entry here, which keeps the later positions
        // right.
        if (!box)
            continue;
        const auto accessory = static_cast<TAccessory>(n);
        box->OnClick = [this, accessory] { AccessoryClick(accessory); };
        box->SetChecked(std::find(checked.begin(), checked.end(), accessory) != checked.end());
    }
    // Read after the loop, when the ticks are set: the warning is armed only if one of the two
    // valves was already chosen on entry. Neither box is checked for null, so a screen must have
    // both.
    WarnOnDeselect = Box(TAccessory::Valve)->isChecked() || Box(TAccessory::Woulff)->isChecked();
    DescribeExclusiveBoxes(Box(TAccessory::Valve), Box(TAccessory::Woulff));
}

void TAccessoryFamily::StoreAccessories(TKolmaris& config) const
{
    // The same n picks the box and the field, so this table must keep the order of TAccessory. An
    // accessory without a box on this screen keeps the value it has in the configuration.
    bool TKolmaris::*const fields[] = {&TKolmaris::VacuumValve, &TKolmaris::WoulffBottle, &TKolmaris::HandRegulator,
                                       &TKolmaris::Switchbox, &TKolmaris::CondensateCooler};
    for (std::size_t n = 0; n < Screen.Boxes.size(); ++n)
        if (Screen.Boxes[n])
            config.*fields[n] = Screen.Boxes[n]->isChecked();
}

void TAccessoryFamily::AccessoryClick(TAccessory accessory)
{
    ShowInfo(accessory);
    TCoolCheckBox* clicked = Box(accessory);
    const bool valveBox = accessory == TAccessory::Valve || accessory == TAccessory::Woulff;
    if (valveBox) {
        TCoolCheckBox* other = Box(accessory == TAccessory::Valve ? TAccessory::Woulff : TAccessory::Valve);
        // Going from valve to Woulff bottle leaves one of them ticked, so the check below stays
        // silent; clearing the only ticked one can bring the warning.
        if (clicked->isChecked())
            other->SetChecked(false);
        CheckDeselectWarning();
    }
    // RegulatorAndSwitchbox is tested as "not one of the two valves", so a cooler box would follow
    // it too. Under any other rule the panel stays as ShowInfo left it.
    const bool ruled = Rule == TPanelRule::EveryBox || (Rule == TPanelRule::RegulatorAndSwitchbox && !valveBox);
    if (!ruled)
        return;
    // ShowInfo may have returned early without looking at the panel, so it is shown here again.
    if (clicked->isChecked())
        Screen.PicturePanel->show();
    else
        EmptyDetails();
}

void TAccessoryFamily::EmptyDetails()
{
    // The picture is replaced as well as hidden, because ShowInfo goes by the step's current
    // picture when it decides whether to fill the details again.
    Step.ShowPicture(PictureIds::Empty, Screen.Image, -1);
    Screen.PicturePanel->hide();
    if (Screen.Memo)
        MemoClear(Screen.Memo);
}

void TAccessoryFamily::CheckDeselectWarning()
{
    if (Box(TAccessory::Valve)->isChecked() || Box(TAccessory::Woulff)->isChecked() || !WarnOnDeselect)
        return;
    // Cleared before the message opens, so the warning comes at most once per entry;
    // EnterAccessories sets the flag anew.
    WarnOnDeselect = false;
    ShowMessage(TextOf("Achtung: durch Abwählen dieser Komponente kann die Funktion des System´s "
                       "nicht mehr garantiert werden!",
                       "Anfrage.Meldung13"));
}
