// The transfer function dialog: edits the name and the eight points of one
// transfer function through a working copy. Points are moved on slides or
// typed into boxes; the dialog keeps them cut to one decimal and sorted by
// input, keeps slides and boxes in step and plots the curve. A point box
// shows the point cut to tenths from the moment it is left, as the function
// keeps it (the boxes keep the order they were typed in until a slide
// moves). Closing without
// Cancel copies the working copy back and asks the owner to refresh its
// button captions.
//
// Opening, as the owner does it: Unload() any open instance; set
// ClassPointer and FormPointer; SetCaption() (which loads the dialog); set
// Index; Show().
#pragma once

#include <memory>
#include <string>

#include "channels/outputs/OutputDialogOwner.h"
#include "channels/outputs/clsQMXIOFx.h"
#include "base/forms/Form.h"

namespace qmx {

class frmQMX_IOFx : public Form {
 public:
  frmQMX_IOFx();

  clsQMXIOFx* ClassPointer = nullptr;
  std::unique_ptr<clsQMXIOFx> TmpClassPntr;
  OutputDialogOwner* FormPointer = nullptr;
  int16_t Index = 0;

  void SetCaption(const std::string& caption);
  bool IsLoaded() const { return loaded_; }

  // The ten plotted points: (0, first output), the eight sorted points,
  // (100, last output).
  const float* PlotX() const { return plotX_; }
  const float* PlotY() const { return plotY_; }
  static constexpr int kPlotPoints = 10;

 private:
  void buildControls();
  void registerHandlers();
  void Form_Load();
  void formUnload(EventArgs& e);
  void Cut_Working_Points();
  void Sort_Points();
  void Update_Graph();
  void Update_Boxes();
  void Update_Slides();
  void Read_Boxes();
  void Read_Slides();
  void slideChanged();
  void boxChanged();

  bool loaded_ = false;
  bool accept_ = true;
  bool busy_ = false;
  float plotX_[kPlotPoints] = {};
  float plotY_[kPlotPoints] = {};
};

}  // namespace qmx
