// The seven name-index windows, each a frame class and a select view class
// of its own over the one pattern (CNameIndexFrame, CNameSelView), with the
// program's row of its kind (ViewerProfile::nameWindow); and their openers. The horse window has
// no opener of its own: it opens from a race window's horse button, through
// ShowHorseWindow (WM_SHOWHORSE).
#pragma once

#include "viewer/windows/name_windows/name_index_frame.h"
#include "viewer/windows/name_windows/name_sel_view.h"
#include "viewer/windows/shell/viewer_profile.h"

namespace viewer {

// 競走馬 (ruv_uma: HorseRecord), dialog 163.
class CHorseSelView : public CNameSelView {
  Q_OBJECT

 public:
  explicit CHorseSelView(const NameWindowTraits& traits);
};

class CHorseFrame : public CNameIndexFrame {
  Q_OBJECT

 public:
  static constexpr FrameKind kKind = FRAME_KIND_HORSE;

  explicit CHorseFrame(CMainFrame& mainFrame);

 protected:
  CSelectView* CreateSelectView() override;
};

// 種牡馬 (ruv_syu: SireRecord), dialog 168.
class CSireSelView : public CNameSelView {
  Q_OBJECT

 public:
  explicit CSireSelView(const NameWindowTraits& traits);
};

class CSireFrame : public CNameIndexFrame {
  Q_OBJECT

 public:
  static constexpr FrameKind kKind = FRAME_KIND_SIRE;

  explicit CSireFrame(CMainFrame& mainFrame);

 protected:
  CSelectView* CreateSelectView() override;
};

// 騎手 (ruv_kis: JockeyRecord), dialog 166.
class CJockeySelView : public CNameSelView {
  Q_OBJECT

 public:
  explicit CJockeySelView(const NameWindowTraits& traits);
};

class CJockeyFrame : public CNameIndexFrame {
  Q_OBJECT

 public:
  static constexpr FrameKind kKind = FRAME_KIND_JOCKEY;

  explicit CJockeyFrame(CMainFrame& mainFrame);

 protected:
  CSelectView* CreateSelectView() override;
};

// 厩舎 (ruv_kyu: StableRecord), dialog 167.
class CStableSelView : public CNameSelView {
  Q_OBJECT

 public:
  explicit CStableSelView(const NameWindowTraits& traits);
};

class CStableFrame : public CNameIndexFrame {
  Q_OBJECT

 public:
  static constexpr FrameKind kKind = FRAME_KIND_STABLE;

  explicit CStableFrame(CMainFrame& mainFrame);

 protected:
  CSelectView* CreateSelectView() override;
};

// コメント (ruv_com1: CommentRecord), dialog 171.
class CCommentSelView : public CNameSelView {
  Q_OBJECT

 public:
  explicit CCommentSelView(const NameWindowTraits& traits);
};

class CCommentFrame : public CNameIndexFrame {
  Q_OBJECT

 public:
  static constexpr FrameKind kKind = FRAME_KIND_COMMENT;

  explicit CCommentFrame(CMainFrame& mainFrame);

 protected:
  CSelectView* CreateSelectView() override;
};

// 血統図 (ruv_ket: PedRecord), dialog 169.
class CPedSelView : public CNameSelView {
  Q_OBJECT

 public:
  explicit CPedSelView(const NameWindowTraits& traits);
};

class CPedFrame : public CNameIndexFrame {
  Q_OBJECT

 public:
  static constexpr FrameKind kKind = FRAME_KIND_PED;

  explicit CPedFrame(CMainFrame& mainFrame);

 protected:
  CSelectView* CreateSelectView() override;
};

// ５代血統図 (ruv_ket5: Ped5Record), dialog 169.
class CPed5SelView : public CNameSelView {
  Q_OBJECT

 public:
  explicit CPed5SelView(const NameWindowTraits& traits);
};

class CPed5Frame : public CNameIndexFrame {
  Q_OBJECT

 public:
  static constexpr FrameKind kKind = FRAME_KIND_PED5;

  explicit CPed5Frame(CMainFrame& mainFrame);

 protected:
  CSelectView* CreateSelectView() override;
};

// The openers: each takes the block of its own entry only.
void OpenStableFrame(CMainFrame& mainFrame, OpenerBlocks& blocks);
void OpenJockeyFrame(CMainFrame& mainFrame, OpenerBlocks& blocks);
void OpenSireFrame(CMainFrame& mainFrame, OpenerBlocks& blocks);
void OpenPedFrame(CMainFrame& mainFrame, OpenerBlocks& blocks);
void OpenPed5Frame(CMainFrame& mainFrame, OpenerBlocks& blocks);
void OpenCommentFrame(CMainFrame& mainFrame, OpenerBlocks& blocks);

// WM_SHOWHORSE (OnShowHorse): the open horse window, or a new one, gets a
// copy of `horses` (a block that stays the sender's). 0, or -1 when the
// horse window cannot be made.
int ShowHorseWindow(CMainFrame& mainFrame, const void* horses);

}  // namespace viewer
