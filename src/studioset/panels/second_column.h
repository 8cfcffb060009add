#pragma once
// The second column of the studio-set page: system common, voice reserve, chorus, reverb, motional
// surround and master EQ panels, one shown at a time by the column selector, with the studio-set
// common controls. It shows the model and writes the user's changes to it and then to the module;
// showing or switching a panel sends nothing.
#include "studioset/page_model.h"

#include <QWidget>

namespace velmora::studioset {

class SecondColumn : public QWidget {
    Q_OBJECT
public:
    SecondColumn(PageModel& model, Send send, QWidget* parent = nullptr);

    // Shows every panel from the model (after a read or a file load); sends nothing.
    void ShowModel();
    // Off while a read runs or the module is lost: the user's changes are not taken.
    void SetEditable(bool editable);

signals:
    // A message the module did not get (the link is lost): the page says so.
    void SendFailed();

private:
    PageModel& model;
    Send send;
};

}  // namespace velmora::studioset
