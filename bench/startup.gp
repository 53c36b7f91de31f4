# Draws the wall-time ratios to the floor that bench/startup measured, each
# with its spread (data columns: program, ratio of the medians, 10th and 90th
# percentiles of the per-round ratios), as an SVG bar chart. bench/startup
# --svg FILE runs it:
#
#   gnuplot -e "data='ratios.dat'; out='startup.svg'" bench/startup.gp
#
# The SVG holds no date or host name, so the same data gives the same file.

if (!exists("data")) data = 'ratios.dat'
if (!exists("out")) out = 'startup.svg'

set terminal svg size 720,420 font "sans,12" noenhanced
set output out
set title "Wall time relative to the floor (bench/spawn_timer: median, 10th-90th percentile)"
set ylabel "ratio to the floor"
set yrange [0:*]
set grid ytics
set key off
set style fill solid 0.8 border -1
set boxwidth 0.6
set xtics nomirror
plot data using 0:2:xticlabels(1) with boxes, \
     ''   using 0:2:3:4 with yerrorbars lc rgb "black" pt 0, \
     ''   using 0:4:(sprintf("%.2f", $2)) with labels offset 0,0.7
