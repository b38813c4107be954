/*
 * Checks the total reference current drawn by analog and universal inputs. An analog input counts
 * unless UsingRefVoltage is 0, a universal input counts only with EnableMaxCurrent, and a
 * candidate replaces the record it points at.
 */
#include <gtest/gtest.h>

#include "channels/inputs/ReferenceCurrentCheck.h"
#include "channels/inputs/clsQMXAnaIn.h"
#include "channels/inputs/clsQMXUniInput.h"

using namespace qmx;

TEST(ReferenceCurrent, SumCountsReferenceUsersAndTheCandidateInPlaceOfItsRecord) {
  clsQMXAnaIn a[3];
  clsQMXUniInput u[3];
  a[0].MilliAmpsUsedFromReference = 100;
  a[1].MilliAmpsUsedFromReference = 30;
  a[1].UsingRefVoltage = 0;  // not drawing from the reference
  a[2].MilliAmpsUsedFromReference = 7;
  u[0].MilliAmpsUsedFromReference = 50;  // EnableMaxCurrent False: not counted
  u[1].MilliAmpsUsedFromReference = 60;
  u[1].EnableMaxCurrent = true;
  const clsQMXAnaIn* ap[3] = {&a[0], &a[1], &a[2]};
  const clsQMXUniInput* up[3] = {&u[0], &u[1], &u[2]};
  // 100 and 7 from analog inputs 0 and 2, plus 60 from universal input 1, give 167. With only two
  // analog inputs the total is 160.
  EXPECT_EQ(ReferenceCurrentCheck::SumReferenceCurrent(ap, 3, up, 3, nullptr), 167);
  EXPECT_EQ(ReferenceCurrentCheck::SumReferenceCurrent(ap, 2, up, 3, nullptr), 160);  // type 707
  ReferenceCurrentCandidate c;
  c.Universal = &u[0];
  c.UsingRefVoltage = 1;
  c.MilliAmpsUsedFromReference = 90;
  c.EnableMaxCurrent = true;
  // The candidate's 90 replaces universal input 0's uncounted 50, giving 167 + 90 = 257; d takes
  // analog input 0's 100 out, giving 67.
  EXPECT_EQ(ReferenceCurrentCheck::SumReferenceCurrent(ap, 3, up, 3, &c), 257);
  ReferenceCurrentCandidate d;
  d.Analog = &a[0];
  d.UsingRefVoltage = 0;
  EXPECT_EQ(ReferenceCurrentCheck::SumReferenceCurrent(ap, 3, up, 3, &d), 67);
  a[0].MilliAmpsUsedFromReference = 32767;
  a[2].MilliAmpsUsedFromReference = 32767;
  // Two values of 32767 plus 60 must not wrap round into a small total.
  EXPECT_GT(ReferenceCurrentCheck::SumReferenceCurrent(ap, 3, up, 3, nullptr), 250);
}
