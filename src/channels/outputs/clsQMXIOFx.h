// One input/output transfer function: a curve of eight points mapping an
// input value to an output value, both in percent of full scale. The master
// owns eight, the mixed I/O module six. The record writes and reads its
// project-file block, builds its 24-word memory record, declares its words,
// decodes itself from an imported image and prints its points and graph.
#pragma once

#include <cstdint>
#include <string>

#include "base/ProjectType.h"
#include "project/OwnerKind.h"

namespace qmx {

class clsLine;
class PrinterSurface;

class clsQMXIOFx {
 public:
  // The longest name the record keeps: the dialog's name box takes no more,
  // and a longer stored name is read cut to it.
  static constexpr int kNameLength = 16;

  // The project type and the kind of module the record belongs to; its
  // owner sets them, and they decide the layout of its memory record and
  // declarations and what its dialog offers.
  ProjectType Type = ProjectType::Qmx710;
  OwnerKind Owner = OwnerKind::Master;

  clsQMXIOFx();

  std::string MyName;  // empty: the function is not in use
  float xpoint[8];     // inputs of points 0-7, percent
  float ypoint[8];     // outputs of points 0-7, percent
  int16_t Index = 0;

  // Prints "n: name" and the point list at the printer's current line and
  // returns the printed text followed by one more CR LF.
  std::string Data_Print(PrinterSurface& printer) const;
  // Draws the function's graph in page slot Offset (0 for the first graph).
  void PrintDrawGraph(PrinterSurface& printer, int16_t Offset) const;
  // Declarations of the function's words; HdrAdr always advances by 2.
  std::string Hdr(int32_t& HdrAdr) const;
  // The 48-character memory record; trims MyName in place. Throws
  // std::range_error naming the point when a point gives a word outside 0
  // to 65535.
  std::string Mem();
  // Throws as Mem does when a point cannot be stored; changes nothing.
  void CheckMemoryWords() const;
  // Reads name and points 1-6 (inputs) and 0-7 (outputs) back from a whole
  // memory image. Returns false, changing nothing, when the image is too
  // short to hold the record.
  bool UnCodeMem(const std::string& InMem);
  // The function's project-file block, every line ending in CR LF.
  std::string Data_Save() const;
  // Applies one parsed line of the block, then cuts the inner points.
  void Data_Load(const clsLine& Line);

  // The largest multiple of 0.1 not above v; a value already on a 0.1 step
  // (the nearest single to one) is returned unchanged.
  static float CutToTenth(float v);

 private:
  void Cut_Points();
};

}  // namespace qmx
