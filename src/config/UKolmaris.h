#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// One line of the order list; quantity 0 marks an information line without article number.
class TOrderItem
{
public:
    TOrderItem(std::int32_t quantity, QString description, QString articleNumber)
        : Quantity(quantity), Description(std::move(description)), ArticleNumber(std::move(articleNumber)) {}

    std::int32_t Quantity;
    QString Description;
    QString ArticleNumber;

    bool operator==(const TOrderItem&) const = default;
};

using TOrderList = QList<TOrderItem>;

// The values of the record's numbered choices. The fields stay plain numbers: the order list and
// the picture names index tables with them, and the steps report a value they do not know by its
// number ("Unbekannte Basis: 7").
namespace BaseModels {
inline constexpr std::uint8_t Kasto = 0;
inline constexpr std::uint8_t Lumbra = 1;
inline constexpr std::uint8_t Orvex = 2;
} // namespace BaseModels

namespace Pumps {
inline constexpr std::uint8_t None = 0;
inline constexpr std::uint8_t ValveControl = 1;
inline constexpr std::uint8_t ValveTec = 2;
inline constexpr std::uint8_t VarioControl = 3;
inline constexpr std::uint8_t VarioTec = 4;
} // namespace Pumps

namespace PumpTypes {
inline constexpr std::uint8_t ValveRegulated = 0;
inline constexpr std::uint8_t SpeedRegulated = 1;
} // namespace PumpTypes

namespace Lifts {
inline constexpr std::uint8_t Hand = 0;
inline constexpr std::uint8_t Motor = 1;
} // namespace Lifts

namespace GlassSets {
inline constexpr std::uint8_t Q2 = 0;
inline constexpr std::uint8_t Q4 = 1;
inline constexpr std::uint8_t Q7 = 2;
inline constexpr std::uint8_t Q8 = 3;
} // namespace GlassSets

namespace Joints {
inline constexpr std::uint8_t NS2932 = 0; // the standard joint
inline constexpr std::uint8_t NS2429 = 1;
inline constexpr std::uint8_t NS2440 = 2;
} // namespace Joints

namespace Chillers {
inline constexpr std::uint8_t None = 0;
inline constexpr std::uint8_t Frigon = 1;
inline constexpr std::uint8_t FrigonMini = 2;
} // namespace Chillers

// Every choice of one run of the wizard. Steps read it when they are entered and write their
// choices back when the user moves on; the order list and three picture names derive from it.
class TKolmaris
{
public:
    std::uint8_t BaseModel = BaseModels::Lumbra;
    std::uint8_t Lift = Lifts::Hand;
    std::uint8_t GlassSet = GlassSets::Q2;
    bool Coated = true;
    std::uint8_t Joint = Joints::NS2932;
    bool ExtraVK = false;
    bool ExtraPK = false;
    bool ExtraVZ = false;
    bool ExtraDS = false;
    bool ExtraAK = false;
    std::array<std::int32_t, 7> CountVK{};   // 50, 100, 250, 500, 1000, 2000, 3000 ml
    std::array<std::int32_t, 3> CountPK{};   // 500, 1000, 2000 ml
    std::array<std::int32_t, 2> CountVZ{};   // 500, 1500 ml
    std::array<std::int32_t, 5> CountDS{};   // 6, 12, 20 sleeves; 5 flasks of 50 ml, 100 ml
    std::array<std::int32_t, 6> CountAK{};   // 100, 250, 500, 1000, 2000, 3000 ml
    std::uint8_t Chiller = Chillers::None;
    bool Shield = false;
    bool Hood = false;
    bool HoseSet = false;
    bool BathFluid = false;
    bool FoamBrake = false;
    bool BoilingSensor = false;
    bool ConfigureVacuum = true;
    bool VacuumSourcePresent = true;
    std::uint8_t Pump = Pumps::None;
    std::uint8_t PumpType = PumpTypes::ValveRegulated;
    bool VacuumValve = false;
    bool WoulffBottle = false;
    bool CondensateCooler = false;
    bool ControlledVacuum = true;
    bool AutoSensor = false;
    bool Switchbox = false;
    bool HandRegulator = false;
    QString Company;
    QString Department;
    QString FirstName;
    QString LastName;
    QString Street;
    QString PostCode;
    QString City;
    QString Country;
    QString Phone;
    QString Fax;
    QString Email;
    bool ContactComplete = false;
    QStringList Remarks;

    // The lines of a quotation request for the current contents, texts in the user's language.
    TOrderList BuildOrderList() const;
    // The vacuum system's lines of it: the pump, the valves, the cooler, as the last walked path
    // chose them. The vacuum summary lists the same.
    TOrderList VacuumItems() const;

    // Picture file names, bare; the picture catalogue looks them up in its folder.
    static QString ModelPictureName(std::uint8_t number);
    QString BasePictureName() const;
    QString PumpPictureName() const;
};
