#pragma once

#include <QPainter>

// Accessory pictures, each drawn over the stage of a 321 x 377 picture.
namespace art {

void ChillerPicture(QPainter& p, bool mini);
void VacuumControllerPicture(QPainter& p);
void TemperatureSensorPicture(QPainter& p);
void RemoteControlPicture(QPainter& p);
void BoilingSensorPicture(QPainter& p);
void FoamBrakePicture(QPainter& p);
void BasePlatePicture(QPainter& p);
void HoodPicture(QPainter& p);
void ShieldPicture(QPainter& p);
void HoseSetPicture(QPainter& p);
void BathFluidPicture(QPainter& p);
void HandRegulatorPicture(QPainter& p);
void SwitchboxPicture(QPainter& p);

} // namespace art
