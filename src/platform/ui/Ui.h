#pragma once
// Everything a window needs of the window layer.
//
// A window is a class derived from Form (Form.h), its controls are members constructed with
// `this` (Control.h and the control headers; ControlArray.h for arrays), its design is set in
// its constructor (places in twips) and its handlers are wired there with on(...). Windows
// are registered by name in the registry (Forms.h) and reached through it by name or type.
// Message and input boxes: Dialogs.h. Long operations: Busy.h. Handlers never need a
// try/catch of their own to keep the program alive: the layer reports failures (Guard.h).
//
// Events, as the original toolkit fired them:
//   Form   Form_Load, Form_Resize (first Show, then every change of the inner size),
//          Form_Activate / Form_Deactivate (the program's own active window), Form_QueryUnload,
//          Form_Unload, Form_GotFocus / Form_LostFocus (a window without focusable controls),
//          Form_Click, Form_DblClick, Form_MouseDown / Form_MouseUp(Button, Shift, X, Y).
//   every control   GotFocus, LostFocus (LostFocus of the old control first).
//   TextBox  Change, DblClick, KeyDown(KeyCode&, Shift), KeyPress(KeyAscii&).
//   ComboBox Click (the user's pick), Change, KeyDown, KeyPress.
//   ListBox  Click, DblClick.    CheckBox, OptionButton, CommandButton, PictureButton, Menu  Click.
//   Label, PictureBox  Click, DblClick.
//   FlexGrid MouseDown, MouseUp(Button, Shift, X, Y in twips), Click, DblClick.
// In control arrays every handler takes the element's index first:
//   void Ejoueurs::NomJ_LostFocus(int Index);   on(NomJ, &TextBox::LostFocus, &Ejoueurs::NomJ_LostFocus);

#include "platform/ui/Busy.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Color.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Constants.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Menu.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Units.h"
