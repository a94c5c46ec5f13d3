/*
 * Scales each corner separately through Dim3Ext and returns a new box.
 */
#include "fight/hits/cuboid_area.h"

#include "core/dim3_ext.h"

namespace fight {

CuboidArea CuboidArea::azieleMaximizeNew() const {
  return CuboidArea(arithmetic::Dim3Ext::azieleMaximize(LT()), arithmetic::Dim3Ext::azieleMaximize(RB()));
}

}  // namespace fight
