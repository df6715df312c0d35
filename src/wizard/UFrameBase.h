#pragma once

#include "UComponents.h"

#include <QPointer>
#include <QWidget>

// A step's designed content. The frame itself is never shown; only its main panel is moved onto
// the main window while the step is current.
class TFrameBase : public QWidget, public TComponentOwner
{
    Q_OBJECT
public:
    explicit TFrameBase(QWidget* owner);
    ~TFrameBase() override;

    virtual QWidget* MainPanel() const = 0;

    // Every edit box "Edit<X>" takes the caption of its label "Lbl<X>" as its accessible name,
    // so that a screen reader names it in the chosen language. Run after translating.
    void NameEditsByTheirLabels();

protected:
    // Call at the end of a derived constructor, right after setupUi: records the owned components
    // and takes charge of the main panel, wherever it will be parented.
    void FinishSetup();

private:
    QPointer<QWidget> Panel;
};
