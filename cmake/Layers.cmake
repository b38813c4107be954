# The source folders of the tool as layers, lowest first. Each becomes a
# library of its own (qmx_base, qmx_image, ...) linked only to the layers
# listed before it, and a file may include headers only from its own layer
# or from one listed before it. A layer's ui/ folder (Qt) becomes a library
# beside it (qmx_base_ui, ...) linked to its own layer and to the ui
# libraries before it; core folders never include a ui/ header.
set(QMX_LAYERS
  base
  image
  assembler
  compiler
  project
  channels/inputs
  channels/outputs
  logic
  modules/textdisplays
  modules/graphicdisplays
  modules/comms
  modules/expansion
  modules/master
  workspace
  app)

# The library name of a layer folder: "channels/inputs" -> qmx_channels_inputs.
function(qmx_layer_target layer out)
  string(REPLACE "/" "_" name "qmx_${layer}")
  set(${out} ${name} PARENT_SCOPE)
endfunction()
