#pragma once

#include "UFrameAngebot.h"

#include <array>

class TCoolEdit;
class TMailClient;

// The contact form: checks the mandatory fields and sends the inquiry to the printer or the
// mail program, or copies the order list to the clipboard.
class TStepAngebot : public TStepWith<TFrameAngebot>
{
public:
    TStepAngebot(QWidget* owner, TStepId id);
    bool CartButtonVisible() override { return true; }
    void Enter(TKolmaris& config) override;
    void Translate() override;
    // The mandatory-field check and the transfer of the form into the configuration.
    void Store(TKolmaris& config) override;

private:
    void PrintInquiry();
    void MailInquiry();
    // Gives the message to client, and to its fallback should it have no way to send it.
    void HandOff(TMailClient& client, const QString& recipient, const QString& subject, const QString& body);
    void CopyOrderList();
    void RemarksChanged();
    // Cuts what was just typed or pasted into the remarks box to what still fits.
    void LimitRemarks();
    bool ContactReady() const;
    // The contact boxes in the order of the configuration's contact fields.
    std::array<TCoolEdit*, 11> ContactBoxes() const;
    // The boxes that must not stay empty, in the order they are checked, with the message for each.
    struct TMandatoryField {
        TCoolEdit* Box;
        TText Message;
    };
    std::array<TMandatoryField, 8> MandatoryFields() const;

    // The form passed the check at the last Store.
    bool ContactValid = false;
    // A print dialog is being prepared or shown; a message is on its way to the mail program.
    bool Printing = false;
    bool Mailing = false;
    // The remarks box's last change, for LimitRemarks.
    int ChangePosition = 0;
    int ChangeAdded = 0;
};
