// Module windows that answer the make's members in a small, known way, so
// that the make's own work (order of the stages, image, checksums, trailer,
// start addresses, output files, failures) can be checked byte for byte.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "image/MemImage.h"
#include "compiler/SourceStreams.h"
#include "project/MakeContext.h"
#include "project/ModuleWindow.h"
#include "project/clsFindNode.h"
#include "workspace/frmProject.h"
#include "base/text/clsLine.h"

namespace qmx::test {

// Calls of the fakes, in order: "QMX710:1", "Always", "Logic:L2" ...
inline std::vector<std::string>& MakeCalls() {
  static std::vector<std::string> calls;
  return calls;
}

class FakeModule : public ModuleWindow {
 public:
  explicit FakeModule(std::string type)
      : ModuleWindow(KindOfType(type)->Kind, "frmFake"), type_(std::move(type)) {}
  void Init() override {}
  std::string Data_Save() override { return "Begin " + type_ + "\r\n   .Name = " + MyName + "\r\nEnd " + type_; }
  void Data_Load(clsLine&) override {}
  std::string MyType() const override { return type_; }
  void CompileData(MakeContext& ctx) override {
    MemImage& Mem = ctx.Mem;
    std::string& Hdr = ctx.Hdr;
    MakeCalls().push_back(type_);
    // A plain block: link, type code 7, node 1.
    const int32_t at = Mem.Link_New_Block();
    (void)at;
    Mem.AppendWord(7);
    Mem.AppendWord(1);
    Hdr += "#DEFINE " + MyName + "_NODE 1\r\n";
  }
  bool DupeNameCheck() override { return Duplicate; }
  std::string PrintName() override { return Print; }
  std::string DiagramName() override { return Diagram; }
  void Data_Print() override { MakeCalls().push_back("Data_Print:" + MyName); }
  void Diagram_Print() override { MakeCalls().push_back("Diagram_Print:" + MyName); }
  void Find(const std::string& FindStr, FindCollection& hits) override {
    for (const std::string& code : Code)
      if (code.find(FindStr) != std::string::npos) {
        clsFindNode n;
        n.Line = MyName + " -> " + code;
        n.ObjForm = this;
        hits.push_back(n);
      }
  }
  void Repl(const std::string& FindStr, const std::string& ReplaceStr, FindCollection& hits) override {
    for (std::string& code : Code) {
      std::size_t at = 0;
      while ((at = code.find(FindStr, at)) != std::string::npos) {
        code.replace(at, FindStr.size(), ReplaceStr);
        at += ReplaceStr.size();
        clsFindNode n;
        n.Line = MyName + " -> " + code;
        n.ObjForm = this;
        hits.push_back(n);
      }
    }
  }
  void FindNodeShow(clsFindNode& node) override { MakeCalls().push_back("Show:" + node.Line); }

  bool Duplicate = false;
  std::string Print;
  std::string Diagram;
  std::vector<std::string> Code;

 protected:
  std::string type_;
};

// The master: its first pass puts a front block at word 4 and points word 1
// at it; its second pass appends one runtime word reached from its block.
class FakeMaster : public FakeModule {
 public:
  FakeMaster() : FakeModule("QMX710") { MyName = "Prog"; }
  void CompileData(MakeContext& ctx) override {
    MemImage& Mem = ctx.Mem;
    std::string& Hdr = ctx.Hdr;
    MakeCalls().push_back("QMX710:" + std::to_string(ctx.Pass) + ":" +
                          std::to_string(static_cast<int>(ctx.Owner)));
    if (ctx.Pass == 1) {
      Mem.Write_Mem_Word(Mem.NextWord(), 1);
      Mem.AppendWord(0);       // link
      Mem.AppendWord(0x1234);  // a register
      Hdr += "Unsigned Int Reg @0005\r\n";
    } else {
      Mem.AppendWord(0xABCD);
    }
  }
};

// The Always window: starts the streams and writes its block.
class FakeAlways : public FakeModule {
 public:
  FakeAlways() : FakeModule("Always") {}
  void CompileData(MakeContext& ctx) override {
    MakeCalls().push_back("Always");
    SourceStreams& s = ctx.Streams;
    s.Init_Code_Streams();
    s.CodeStream.AddLine("Begin AlwaysCode");
    s.CodeStream.AddLine("'?BUBBLE ALWAYS");
    clsStack names;
    s.Add_Code_To_Streams(AlwaysCode, 0, names, "ALWAYS_CODE_VAR_");
    s.CodeStream.AddLine("End");
    s.CodeStream.AddLine("");
  }
  std::string AlwaysCode;
};

// A logic sequence with one bubble (key 0, the start bubble) whose code is
// Code joined.
class FakeLogic : public FakeModule, public LogicSequenceModule {
 public:
  FakeLogic(int16_t index, int16_t group) : FakeModule("Logic"), index_(index), group_(group) {
    MyName = "Logic" + std::to_string(index);
    MyTag = "L" + std::to_string(index);
  }
  void CompileData(MakeContext& ctx) override {
    MakeCalls().push_back("Logic:" + MyTag);
    SourceStreams& s = ctx.Streams;
    const std::string label = "Seq" + std::to_string(index_) + "_Key0";
    s.CodeStream.AddLine("Begin " + label);
    s.CodeStream.AddLine("'?BUBBLE " + label);
    std::string code;
    for (const std::string& c : Code) code += c + "\r\n";
    clsStack names;
    s.Add_Code_To_Streams(code, 0, names, MyName + ".");
    s.CodeStream.AddLine("End");
    s.CodeStream.AddLine("");
  }
  void NewInit() override {}
  int16_t Index() const override { return index_; }
  void SetIndex(int16_t index) override { index_ = index; }
  int16_t MyGroup() const override { return group_; }
  void SetMyGroup(int16_t group) override { group_ = group; }
  void PopupBadBubble(int16_t&, std::string&) override {}
  std::string Get_Start_Bub_Name(const std::string& lkey) override {
    (void)lkey;
    return StartLabel.empty() ? "SEQ" + std::to_string(index_) + "_KEY0:" : StartLabel;
  }
  std::string StartLabel;

 private:
  int16_t index_;
  int16_t group_;
};

// A module whose CompileData fails as a module that cannot be made does.
class FailingModule : public FakeModule {
 public:
  FailingModule() : FakeModule("QMX60") {}
  void CompileData(MakeContext&) override {
    throw std::runtime_error("The QMX60 module cannot be made in this build.");
  }
};

}  // namespace qmx::test
