#pragma once

#include <QList>
#include <QPointer>

class QObject;
class QWidget;

// The components a designed window or frame owns, in creation order. Qt parenthood cannot stand
// in for this: a frame's main panel is re-parented onto the main window when shown, yet its texts
// still belong to the frame's language section.
class TComponentOwner
{
public:
    virtual ~TComponentOwner() = default;

    // Records every named widget below root, in the order uic created them (pre-order), root
    // itself excluded. Called right after setupUi, before anything is re-parented.
    void RecordComponents(QWidget* root);
    void AddComponent(QObject* component);
    QList<QObject*> Components() const;

private:
    QList<QPointer<QObject>> Owned;
};
