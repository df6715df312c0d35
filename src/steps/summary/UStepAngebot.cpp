#include "UStepAngebot.h"

#include "UClipboard.h"
#include "UInquiryClipboard.h"
#include "UInquiryInput.h"
#include "UInquiryMail.h"
#include "UInquiryPrint.h"
#include "UIniLang.h"
#include "UKolmaris.h"
#include "UMailClient.h"
#include "UMessages.h"
#include "USettings.h"
#include "ui_UFrameAngebot.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QPrinter>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// A paragraph break of the remarks box: saved as CR LF, so it counts two.
bool IsLineBreak(QChar c)
{
    // The document holds a paragraph end as U+2029, which toPlainText turns into a line feed.
    // LimitRemarks reads characters straight from the document and so meets the first form.
    return c == QChar::ParagraphSeparator || c == QLatin1Char('\n');
}

// "Anmerkungen (noch 500 Zeichen):" with the characters the remarks box still takes; one left
// has words of its own ("1 caractère", "queda 1 carácter").
QString RemarksCaption(int left)
{
    // Zero takes the plural words too. With 120 characters and two line breaks in the box, 500 -
    // 124 leaves "noch 376 Zeichen".
    const bool one = left == 1;
    const QString before = one ? TextOf("noch", "Anfrage.Text6Einzahl") : TextOf("noch", "Anfrage.Text6");
    const QString after = one ? TextOf("Zeichen", "Anfrage.Text7Einzahl") : TextOf("Zeichen", "Anfrage.Text7");
    return TextOf("Anmerkungen", "Anfrage.Text5") + QStringLiteral(" (") + before + QLatin1Char(' ') + QString::number(left)
           + QLatin1Char(' ') + after + QLatin1Char(')') + LabelSeparator();
}

} // namespace

TStepAngebot::TStepAngebot(QWidget* owner, TStepId id)
    : TStepWith<TFrameAngebot>(owner, id, StepIds::None)
{
    Progress = {"Kontaktformular", "Progress.Kontakt"};
    QObject::connect(View->MemoAngebotAnmerkungen->document(), &QTextDocument::contentsChange, Frame.get(),
                     [this](int position, int, int added) {
                         ChangePosition = position;
                         ChangeAdded = added;
                     });
    // A paste or drop brings only what still fits: the text it replaces is given back first.
    View->MemoAngebotAnmerkungen->FitInsertion = [memo = View->MemoAngebotAnmerkungen](const QString& text) {
        const int kept = RemarksLength(memo->toPlainText()) - RemarksLength(memo->textCursor().selectedText());
        return RemarksFitting(text, RemarksLimit - kept);
    };
}

void TStepAngebot::Enter(TKolmaris& config)
{
    TStep::Enter(config);
    View->BtAngebotDruck->OnClick = [this] { PrintInquiry(); };
    View->BtAngebotMail->OnClick = [this] { MailInquiry(); };
    View->BtAngebotZwischenablage->OnClick = [this] { CopyOrderList(); };
    View->MemoAngebotAnmerkungen->OnChange = [this] { RemarksChanged(); };

    // What the user typed stays when they come back from a look at an earlier step; the frame is
    // new, and empty, only in a new run of the program.
    config.Remarks.clear();
    View->LblAngebotAnmerkungen->setText(
        RemarksCaption(RemarksLimit - RemarksLength(View->MemoAngebotAnmerkungen->toPlainText())));
}

void TStepAngebot::Translate()
{
    TStep::Translate();
    Frame->NameEditsByTheirLabels();
    // Its label also counts the characters left; the name is the plain word.
    View->MemoAngebotAnmerkungen->setAccessibleName(TextOf("Anmerkungen", "Anfrage.Text5"));
    // The star beside a mandatory box is not read with it; its description says so.
    for (const TMandatoryField& field : MandatoryFields())
        field.Box->setAccessibleDescription(TextOf("Pflichtfeld", "Anfrage.Pflichtfeld"));
}

void TStepAngebot::RemarksChanged()
{
    // Must come before the caption, so that the count is taken from the shortened text and never
    // falls below zero.
    LimitRemarks();
    View->LblAngebotAnmerkungen->setText(
        RemarksCaption(RemarksLimit - RemarksLength(View->MemoAngebotAnmerkungen->toPlainText())));
}

// Takes the excess from the end of the latest insertion, so text that stood there before survives.
// With 498 characters in the box and 5 pasted at position 10, the excess is 3: positions 12 to 15
// go and the first two pasted characters stay.
void TStepAngebot::LimitRemarks()
{
    QTextDocument* document = View->MemoAngebotAnmerkungen->document();
    int excess = RemarksLength(document->toPlainText()) - RemarksLimit;
    if (excess <= 0)
        return;
    // Walks back from the end of the range and lowers the shared excess, so a second call
    // continues with what the first could not remove. A line break takes off two, so an excess of
    // 1 may end at -1, leaving 499 characters.
    const auto cut = [document, &excess](int from, int to) {
        int begin = to;
        while (excess > 0 && begin > from) {
            --begin;
            const QChar c = document->characterAt(begin);
            // A character outside the basic plane goes as a whole, never half of it.
            if (c.isLowSurrogate() && begin > from && document->characterAt(begin - 1).isHighSurrogate())
                --begin;
            excess -= IsLineBreak(c) ? 2 : 1;
        }
        QTextCursor cursor(document);
        cursor.setPosition(begin);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        return cursor;
    };
    // What just came in loses its end, as far as needed; the cursor stays where it ends now.
    const int last = document->characterCount() - 1;   // the document's final paragraph end is no text
    const int insertedEnd = std::min(ChangePosition + ChangeAdded, last);
    // Both positions are worked out before the cut runs, because removing text is itself an edit
    // that overwrites ChangePosition and ChangeAdded.
    View->MemoAngebotAnmerkungen->setTextCursor(cut(std::clamp(ChangePosition, 0, insertedEnd), insertedEnd));
    // A text that was too long already before loses its end.
    if (excess > 0)
        cut(0, document->characterCount() - 1);
}

void TStepAngebot::Store(TKolmaris& config)
{
    ContactValid = false;
    config.ContactComplete = false;

    const auto boxes = ContactBoxes();
    for (TCoolEdit* box : boxes)
        if (const QString cleaned = CleanContactText(box->text()); cleaned != box->text())
            box->setText(cleaned);

    for (const TMandatoryField& field : MandatoryFields()) {
        if (field.Box->text().isEmpty()) {
            ShowMessage(TextOf(field.Message));
            field.Box->setFocus();
            return;
        }
    }

    QString* const fields[] = {&config.Company, &config.Department, &config.FirstName, &config.LastName,
                               &config.Street, &config.PostCode, &config.City, &config.Country,
                               &config.Phone, &config.Fax, &config.Email};
    for (std::size_t i = 0; i < std::size(fields); ++i)
        *fields[i] = boxes[i]->text();
    config.ContactComplete = true;
    config.Remarks.clear();

    const QStringList lines = MemoLines(View->MemoAngebotAnmerkungen);
    if (!lines.isEmpty()) {
        const QStringList cleaned = CleanRemarks(lines);
        if (cleaned != lines)
            MemoSetLines(View->MemoAngebotAnmerkungen, cleaned);
        config.Remarks << cleaned;
    }
    ContactValid = true;
}

std::array<TStepAngebot::TMandatoryField, 8> TStepAngebot::MandatoryFields() const
{
    return {{
        {View->EditAngebotFirma, {"Bitte geben Sie einen Firmennamen an.", "Anfrage.Meldung1"}},
        {View->EditAngebotAbt, {"Bitte geben Sie eine Abteilung an.", "Anfrage.Meldung2"}},
        {View->EditAngebotName, {"Bitte geben Sie einen Namen an.", "Anfrage.Meldung4"}},
        {View->EditAngebotStr, {"Bitte geben Sie eine Straße an.", "Anfrage.Meldung5"}},
        {View->EditAngebotPLZ, {"Bitte geben Sie eine Postleitzahl an.", "Anfrage.Meldung6"}},
        {View->EditAngebotOrt, {"Bitte geben Sie einen Ort an.", "Anfrage.Meldung7"}},
        {View->EditAngebotLand, {"Bitte geben Sie ein Land an.", "Anfrage.Meldung8"}},
        {View->EditAngebotTelefon, {"Bitte geben Sie eine Telefonnummer an.", "Anfrage.Meldung9"}},
    }};
}

std::array<TCoolEdit*, 11> TStepAngebot::ContactBoxes() const
{
    return {View->EditAngebotFirma, View->EditAngebotAbt, View->EditAngebotVorname, View->EditAngebotName,
            View->EditAngebotStr, View->EditAngebotPLZ, View->EditAngebotOrt, View->EditAngebotLand,
            View->EditAngebotTelefon, View->EditAngebotFax, View->EditAngebotEmail};
}

// ContactValid is set only at the very end of Store, so true means that its latest run got
// through.
bool TStepAngebot::ContactReady() const
{
    return Config && Config->ContactComplete && ContactValid;
}

void TStepAngebot::PrintInquiry()
{
    // A press that comes while the print dialog is being prepared (a held key, a second click)
    // prints nothing more.
    if (Printing)
        return;
    const QScopedValueRollback printing(Printing, true);
    Store(*Config);
    if (!ContactReady())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(PrintDocumentName());
    switch (ExecPrintDialog(printer, Owner)) {
    case TPrintChoice::Cancelled:
        return;
    case TPrintChoice::NoPrinter:
        ShowMessage(TextOf("Die Anfrage kann nicht gedruckt werden: Es ist kein Drucker eingerichtet. Richten Sie "
                           "einen Drucker ein, oder senden Sie die Anfrage per E-Mail.",
                           "Anfrage.KeinDrucker"));
        return;
    case TPrintChoice::Print:
        break;
    }
    if (!PrintInquiryTo(printer, *Config, Config->BuildOrderList()))
        ShowMessage(TextOf("Die Anfrage konnte nicht gedruckt werden.", "Anfrage.DruckFehler"));
}

void TStepAngebot::MailInquiry()
{
    // One hand-off at a time: until the mail program has started (or failed to), another press
    // would open a second message.
    if (Mailing)
        return;
    Store(*Config);
    if (!ContactReady())
        return;
    const QString recipient = Settings ? Settings->SalesAddress : QString();
    if (recipient.isEmpty()) {
        QString text = TextOf("Die Anfrage kann nicht per Email gesendet werden: Es ist keine gültige "
                         "Empfängeradresse eingerichtet.",
                         "Anfrage.KeineAdresse");
        if (const QString problem = Settings ? Settings->Problem() : QString(); !problem.isEmpty())
            text += QStringLiteral("\r\n\r\n") + problem;
        ShowMessage(text);
        return;
    }
    HandOff(MailClient(), recipient, MailSubject(), MailBody(*Config, Config->BuildOrderList()));
}

void TStepAngebot::HandOff(TMailClient& client, const QString& recipient, const QString& subject, const QString& body)
{
    if (client.MayCut(recipient, subject, body)) {
        // The customer can paste the whole text should the mail program show it cut.
        QGuiApplication::clipboard()->setText(body);
        ShowMessage(ClipboardOutlivesProgram()
                        ? TextOf("Die Anfrage ist so lang, dass manche Email-Programme sie gekürzt übernehmen. Der "
                                 "vollständige Text liegt deshalb auch in der Zwischenablage: Fehlt in der Email etwas, "
                                 "ersetzen Sie den Text dort durch den aus der Zwischenablage.",
                                 "Anfrage.LangeEmail")
                        : TextOf("Die Anfrage ist so lang, dass manche E-Mail-Programme sie gekürzt übernehmen. Der "
                                 "vollständige Text liegt deshalb auch in der Zwischenablage, solange dieses Programm "
                                 "geöffnet ist: Fehlt in der E-Mail etwas, ersetzen Sie den Text dort durch den aus der "
                                 "Zwischenablage, bevor Sie das Programm schließen.",
                                 "Anfrage.LangeEmailOffen"));
    }
    // The mail program may answer after this step is gone.
    QPointer<QWidget> alive(Frame.get());
    Mailing = true;
    client.Send(Owner, recipient, subject, body, [this, alive, &client, recipient, subject, body](int result) {
        if (!alive)
            return;
        Mailing = false;
        if (result == TMailClient::Unsupported && client.Fallback()) {
            HandOff(*client.Fallback(), recipient, subject, body);
            return;
        }
        // The user who closed the mail program's window unsent knows it was not sent.
        if (result != TMailClient::Sent && result != TMailClient::Cancelled)
            ShowMessage(TextOf("Die Email konnte nicht gesendet werden.", "Anfrage.Meldung11"));
    });
}

void TStepAngebot::CopyOrderList()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString text = ClipboardText(Config->BuildOrderList());
    clipboard->clear();
    clipboard->setText(text);
    // Where the clipboard ends with the program, the customer is told to paste before closing it.
    ShowMessage(ClipboardOutlivesProgram()
                    ? TextOf("Die Liste wurde in die Zwischenablage kopiert.", "Anfrage.Meldung12")
                    : TextOf("Die Liste wurde in die Zwischenablage kopiert. Sie bleibt dort, solange dieses Programm "
                             "geöffnet ist: Fügen Sie sie ein, bevor Sie das Programm schließen.",
                             "Anfrage.Meldung12Offen"));
}
